#pragma once

#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace game::test {

// Every clip the mixer plays while frames are stepped, by name; a one-off effect that ended
// between two looks is still heard, as a player would have.
class HeardSounds {
public:
    HeardSounds() { Listen(); }

    void Step(engine::Engine& eng, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            eng.Step(1);
            Listen();
        }
    }
    bool Heard(const std::string& clip) const { return heard.count(clip) > 0; }
    void Forget() { heard.clear(); }

private:
    void Listen() {
        // As in the game, where the stadium's sources start the audio system before any effect.
        for (const std::string& clip : engine::AudioSystem::Get().Mixer().PlayingClipNames())
            heard.insert(clip);
    }
    std::set<std::string> heard;
};

}  // namespace game::test
