#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ManModeButtons;

// The referee's gauge beside the touchline buttons: every shout irritates him, match time calms
// him, and past 99 he sends the manager off. The numbers are RefereeMood's; this keeps the time.
class RefereeTolerance : public engine::Component {
public:
    engine::Ref<engine::Slider> toleranceSlider;
    engine::Ref<engine::Text> refereeSituationT;
    float toleranceValue = 0.0f;
    // Calming per second of match time: one shout is forgotten in about 13 minutes.
    float toleranceValueMinus = 1.5f;
    bool isPlaying = false;
    engine::Ref<ManModeButtons> manModeButtons;

    // The gauge (a slider the finger cannot move, 0 to 100) with its caption and the sentence,
    // filling its parent; place the returned object's rectangle.
    static RefereeTolerance* Create(engine::Transform& parent, const std::string& name = "RefereeTolerance");

    void OnEnable() override;
    void Update() override;

    void ManagerButtonPressed();

private:
    void Say(std::optional<std::string_view> sentence);
    void ShowValue(float value);
};

}  // namespace game
