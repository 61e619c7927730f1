#pragma once

#include "engine/core/Component.h"

namespace game {

// Under --autoplay, answers every advert the way ads=complete (watch it out) or ads=skip (tap
// Skip after a moment) says, through the same taps a player would make.
class AdvertBot : public engine::Component {
public:
    bool skip = false;
    float reactionSeconds = 0.6f;

    void Awake() override;
    void Update() override;

private:
    float shownFor = 0.0f;
    bool tapped = false;
};

}  // namespace game
