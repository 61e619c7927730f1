#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class LineupMatch;

// The tactic panel's tempo: a slider from 0 (slow) to 1 (fast) whose fill goes from green through
// yellow to red. Shown in the hub or for the first time in a match it starts from the saved tempo;
// later in the same match from the tempo being played.
class TempoSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> tempoSli;
    engine::Ref<LineupMatch> managerModeMatch;  // absent in the hub
    engine::Ref<engine::Image> fillImg;
    float gValue = 1.0f;
    float rValue = 0.0f;
    bool firstShown = false;  // shown once in this match

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
