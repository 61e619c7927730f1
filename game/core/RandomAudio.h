#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays its clips in random order, each once, then falls silent.
class RandomAudio : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> clips;
    engine::Ref<engine::AudioSource> audiosource;
    int lastPlayed = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
