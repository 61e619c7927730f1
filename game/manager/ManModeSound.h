#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class AudioSource;
}

namespace game {

// One match sound on an object of its own, so sounds overlap and none cuts another off; the object
// goes as soon as its clip has played out.
class ManModeSound : public engine::Component {
public:
    static constexpr float kVolume = 0.8f;

    engine::Ref<engine::AudioSource> audioSource;
    bool playing = false;

    // One sound object: a source on the effects switch that plays only when told to.
    static engine::Template Template();

    void SetAudioAndPlay(const engine::AudioClipPtr& cl);

    void Awake() override;
    void Update() override;
};

}  // namespace game
