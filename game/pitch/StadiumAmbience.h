#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

// The murmur of a full stadium, looped under everything else on its own source, so the ground is
// never silent between the commentator's words and the crowd's reactions, nor behind the screens
// laid over the pitch.
class StadiumAmbience : public engine::Component {
public:
    static constexpr float kVolume = 0.35f;
    static constexpr float kMostWaitSeconds = 1.0f;

    engine::Ref<engine::AudioSource> source;

    void Awake() override;
    void Update() override;

private:
    float waited = 0.0f;
};

}  // namespace game
