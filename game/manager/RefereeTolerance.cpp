/*
 * Builds the referee's gauge and keeps its value moving during a match. Each frame lowers the
 * value while isPlaying is set, and each shout raises it and may change the sentence. Calming
 * moves only the slider and its colour, so the sentence stays as last written until the next shout
 * or enabling. Passing the sending-off limit stops the calming and reports to manModeButtons.
 */
#include "game/manager/RefereeTolerance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/manager/ManModeButtons.h"
#include "game/manager/RefereeMood.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

using engine::TextAnchor;

// The caption and slider share the top 38 percent of the panel, and the sentence takes the rest.
// The component sits on the panel's own game object; isPlaying and manModeButtons are left for the
// caller to set.
RefereeTolerance* RefereeTolerance::Create(engine::Transform& parent, const std::string& name) {
    engine::Image* panel = UiKit::Panel(parent, name, {0, 0}, {1, 1}, UiKit::kNavyGlass, 14.0f);
    panel->SetRaycastTarget(false);
    engine::Transform& root = panel->transform();
    engine::Text* caption = UiKit::Label(root, name + "Caption", "Referee", 20, UiKit::kGold,
                                         TextAnchor::MiddleLeft, {0, 0.62f}, {0.4f, 1});
    caption->SetBold(true);
    caption->rectTransform()->SetOffsetMin({14, 0});

    engine::Slider* slider =
        engine::UiFactory::CreateSlider(name + "Gauge", &root, 0.0f, RefereeMood::kMaximum);
    auto* gaugeRect = slider->GetComponent<engine::RectTransform>();
    gaugeRect->SetAnchors({0.4f, 0.62f}, {1, 1});
    gaugeRect->SetOffsetMin({0, 4});
    gaugeRect->SetOffsetMax({-14, -4});
    // A gauge, not a control: the finger cannot talk the referee round.
    slider->interactable = false;

    engine::Text* sentence = UiKit::Label(root, name + "Sentence", "", 19, UiKit::kWhite,
                                          TextAnchor::MiddleCenter, {0, 0}, {1, 0.62f});
    sentence->rectTransform()->SetOffsetMin({12, 6});
    sentence->rectTransform()->SetOffsetMax({-12, 0});
    UiKit::ShrinkToLine(*sentence, 12);

    auto* tolerance = panel->gameObject().AddComponent<RefereeTolerance>();
    tolerance->toleranceSlider = slider;
    tolerance->refereeSituationT = sentence;
    return tolerance;
}

void RefereeTolerance::OnEnable() {
    Say(RefereeMood::Sentence(toleranceValue, false));
    ShowValue(toleranceValue);
}

void RefereeTolerance::Update() {
    if (!isPlaying) return;
    toleranceValue = RefereeMood::Calmed(toleranceValue, engine::Time::deltaTime(), toleranceValueMinus);
    ShowValue(toleranceValue);
}

// From 0 with no calming between, shouts give 20, 40, 60, 80 and 100, so the fifth sends the
// manager off. A shout that lands exactly on 99 does not.
void RefereeTolerance::ManagerButtonPressed() {
    toleranceValue += RefereeMood::kPressIrritation;
    Say(RefereeMood::Sentence(toleranceValue, true));
    if (!RefereeMood::IsSentOff(toleranceValue)) {
        ShowValue(toleranceValue);
        return;
    }
    // Stopping the clock keeps Update from calming the value back under the limit. A shout at 95
    // reaches 115, so the value is pinned to the slider's maximum.
    isPlaying = false;
    toleranceValue = RefereeMood::kMaximum;
    ShowValue(toleranceValue);
    Say(RefereeMood::kSentOff);
    if (manModeButtons) manModeButtons->RedCard();
}

void RefereeTolerance::Say(std::optional<std::string_view> sentence) {
    // Without a sentence the text already on screen stays.
    if (sentence) UiKit::Write(refereeSituationT, *sentence);
}

void RefereeTolerance::ShowValue(float value) {
    if (!toleranceSlider) return;
    // Set without notifying, so showing the value does not fire the slider's change callbacks.
    toleranceSlider->SetValueWithoutNotify(value);
    // Green while he ignores you, gold once he watches, red when a card is close.
    if (auto* fill =
            toleranceSlider->fillRect ? toleranceSlider->fillRect->GetComponent<engine::Image>() : nullptr) {
        fill->SetColor(
            UiProgressBar::ColorFor(value, {{40.0f, UiKit::kPitch}, {80.0f, UiKit::kGold}}, UiKit::kRed));
    }
}

}  // namespace game
