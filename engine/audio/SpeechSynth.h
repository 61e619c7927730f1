#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The commentator's voice: turns a line of text into a mono clip, through one of two speech
// engines. Flite's recorded voices are the commentator's; espeak-ng's formant voice stays for
// builds without flite and for comparing them. Each SpeechSynth keeps its own cache of lines.
class SpeechSynth {
public:
    enum class Engine { Espeak, Flite };
    struct Voice {
        Engine engine;
        std::string name;  // flite's voice ("rms", ...); espeak-ng has the one it is set up with
        bool operator==(const Voice&) const = default;
    };
    // The commentator: flite's American man.
    static Voice DefaultVoice();
    // Every voice there is, the default first: the one espeak-ng voice and flite's four.
    static std::vector<Voice> Voices();
    static std::string VoiceLabel(const Voice& voice);

    explicit SpeechSynth(Voice voice = DefaultVoice());

    const Voice& voice() const { return chosen; }
    // Cached by text. Never null: when speech is unavailable the clip is a short silence, so the
    // caller's "has the line finished?" logic still runs. With synthesis off (AudioClip) it is a
    // silent clip as long as the line would take to say, near enough: no engine is started.
    AudioClipPtr Speak(const std::string& line);
    // Has the line made ahead on the clip worker (ClipBaker), so saying it later stalls no frame.
    void Prepare(const std::string& line);
    // Never makes the line on the caller's thread (but where ClipBaker::MakesAtOnce, as Speak):
    // its clip if made, else null with its making put ahead of the worker's other clips.
    AudioClipPtr Ready(const std::string& line);
    // Uncached rendering (benchmarks, tools).
    AudioClipPtr Render(const std::string& line);
    // False (after one log line) when the voice's engine or its data could not be loaded.
    static bool Available(const Voice& voice = DefaultVoice());
    // Where espeak-ng's voice data lives when it is not in the system folder (a phone app ships
    // it in its own bundle). Only takes effect before the first line is spoken.
    static void SetDataPath(std::string folder);

    // The rate of silent stand-in clips (a voice's own clips are at its own rate).
    static constexpr int kFrequency = 22050;
    // Longer text is cut: a commentary line is a sentence, not a chapter.
    static constexpr size_t kMaxLineBytes = 400;

private:
    std::string BakeKey(const std::string& line) const;

    Voice chosen;
    std::unordered_map<std::string, AudioClipPtr> cache;
};

}  // namespace engine
