#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace engine {

// The commentator's voice: espeak-ng turns a line of text into a 22050 Hz mono clip.
// espeak-ng is one per process, so every SpeechSynth shares one initialisation; each keeps
// its own cache of spoken lines.
class SpeechSynth {
public:
    SpeechSynth() = default;

    // Cached by text. Never null: when speech is unavailable the clip is a short silence, so the
    // caller's "has the line finished?" logic still runs. With synthesis off (AudioClip) it is a
    // silent clip as long as the line would take to say, near enough: espeak-ng is never started.
    AudioClipPtr Speak(const std::string& line);
    // Uncached rendering (benchmarks, tools).
    AudioClipPtr Render(const std::string& line);
    // False (after one log line) when espeak-ng or its voice data could not be loaded.
    static bool Available();
    // Where espeak-ng's voice data lives when it is not in the system folder (a phone app ships
    // it in its own bundle). Only takes effect before the first line is spoken.
    static void SetDataPath(std::string folder);

    static constexpr int kFrequency = 22050;
    // Longer text is cut: a commentary line is a sentence, not a chapter.
    static constexpr size_t kMaxLineBytes = 400;

private:
    std::unordered_map<std::string, AudioClipPtr> cache;
};

}  // namespace engine
