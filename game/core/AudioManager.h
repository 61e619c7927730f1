#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays one of a list of effect clips on request, through its object's audio source.
class AudioManager : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> clips;
    std::vector<engine::AudioClipPtr> anons;
    engine::Ref<engine::AudioSource> audioSource;

    void Start() override;
    void PlayThisSound(int num);
    // A random announcement (a hook for animation events and buttons).
    void PlayAnons();
};

}  // namespace game
