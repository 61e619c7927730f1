#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class RandomSortAudioList;

// The fans' songs in the stadium, one after another between the kicks: as loud as the crowd's
// fervour (TribunSound's mood), faded out while the stands roar, groan or hush for a run-up.
class FanChants : public engine::Component {
public:
    static constexpr float kVolume = 0.55f;
    static constexpr float kFadePerSecond = 0.5f;

    engine::Ref<engine::AudioSource> source;
    engine::Ref<RandomSortAudioList> list;

    void Awake() override;
    void Update() override;

private:
    float volume = 0.0f;  // share of kVolume, following the mood at kFadePerSecond
};

}  // namespace game
