#pragma once

#include <string>
#include <vector>

namespace engine {

// espeak-ng, a formant synthesiser: small, every language, a clearly machine-made voice. It is one
// per process, so every caller shares one initialisation behind one lock.
class EspeakSpeech {
public:
    static constexpr int kFrequency = 22050;

    // False (after one log line) when espeak-ng or its voice data could not be loaded.
    static bool Available();
    // Where the voice data lives when it is not in the system folder (a phone app ships it in its
    // own bundle). Only takes effect before the first line is spoken.
    static void SetDataPath(std::string folder);
    // Mono samples at kFrequency, the pause after the line trimmed to a breath; empty on failure.
    static std::vector<float> Speak(const std::string& text);
};

}  // namespace engine
