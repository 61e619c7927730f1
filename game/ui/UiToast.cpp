/*
 * Shows a timed message by switching a whole canvas on and off. Create builds the canvas with this
 * component on it, Show writes the text and restarts the timer, and Update hides the canvas when
 * the time is up. The active flag of that object is the only record of whether a message is
 * showing.
 */
#include "game/ui/UiToast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiKit.h"

namespace game {

UiToast* UiToast::Create(const std::string& name, int sortOrder) {
    engine::GameObject* canvas = UiKit::Canvas(name, sortOrder);
    auto* toast = canvas->AddComponent<UiToast>();
    engine::Image* panel = UiKit::Panel(canvas->transform(), name + "Panel", {0.5f, 0.0f}, {0.5f, 0.0f},
                                        UiKit::kMist, 36.0f, {-380, 64}, {380, 136});
    // Light on the dark screens, so it reads over whatever it covers.
    panel->SetRaycastTarget(false);
    engine::Text* text = UiKit::Label(panel->transform(), name + "Message", "", 28, UiKit::kNavy,
                                      engine::TextAnchor::MiddleCenter);
    text->rectTransform()->SetOffsetMin({28, 6});
    text->rectTransform()->SetOffsetMax({-28, -6});
    UiKit::ShrinkToFit(*text, 16);
    toast->label = text;
    canvas->SetActive(false);
    return toast;
}

void UiToast::Show(std::string_view message, float seconds) {
    UiKit::Write(label, message);
    // Counted from the frame's clock, so the time is the same whether this frame's Update has run yet.
    shownAt = engine::Time::Current().unscaledTime;
    // A negative time becomes zero, which the next Update already counts as over.
    duration = engine::SecondsToTicks(std::max(0.0f, seconds));
    gameObject().SetActive(true);
}

void UiToast::Hide() {
    gameObject().SetActive(false);
}

bool UiToast::IsShowing() const {
    return gameObject().activeSelf();
}

std::string_view UiToast::Message() const {
    return label ? std::string_view(label->text()) : std::string_view();
}

void UiToast::Update() {
    // Both times are in ticks on the unscaled clock; showing a new message moves shownAt, so the
    // earlier message's remaining time no longer counts.
    if (engine::Time::Current().unscaledTime - shownAt >= duration) Hide();
}

}  // namespace game
