#pragma once

#include <string>
#include <vector>

namespace engine {

// Flite with its statistical voices: speech made from recorded speakers, so it has their
// intonation and timbre, at about a tenth of a second a sentence. The voices are built into the
// program (no data files); all of them share one lock, since flite is not made for threads.
class FliteSpeech {
public:
    // The voices there are: "slt" (a woman, American), "rms" (a man, American), "awb" (a man,
    // Scottish), "kal" (a man, American, an older diphone voice at telephone quality).
    static const std::vector<std::string>& VoiceNames();
    // False (after one log line) for a voice that is not known or could not be set up.
    static bool Available(const std::string& voice);
    // Mono samples at the voice's own rate (written to rate), the pause after the line trimmed to
    // a breath; empty on failure.
    static std::vector<float> Speak(const std::string& text, const std::string& voice, int& rate);
};

}  // namespace engine
