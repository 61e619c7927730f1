/*
 * Builds a modal question on its own canvas and routes both buttons to Answer. Ask stores the
 * callbacks and activates the canvas; Answer takes out the chosen callback, closes the dialog and
 * then runs it. The canvas object's active flag is the open state, so there is no second flag to
 * keep in step.
 */
#include "game/ui/UiDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiKit.h"

namespace game {

UiDialog* UiDialog::Create(const std::string& name, int sortOrder) {
    engine::GameObject* canvas = UiKit::Canvas(name, sortOrder);
    auto* dialog = canvas->AddComponent<UiDialog>();
    engine::Ref<UiDialog> self = dialog;
    // The shade is a touch target with no handler: a finger anywhere behind the panel lands on it.
    UiKit::Panel(canvas->transform(), name + "Shade", {0, 0}, {1, 1}, UiKit::kShade);
    // Both anchors sit at the centre, so the offsets alone fix the size: 680 by 340 canvas units.
    engine::Image* panel = UiKit::Panel(canvas->transform(), name + "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                                        UiKit::kSlate, 24.0f, {-340, -170}, {340, 170});
    engine::Text* text = UiKit::Label(panel->transform(), name + "Question", "", 30, UiKit::kWhite,
                                      engine::TextAnchor::MiddleCenter, {0, 0.4f}, {1, 1});
    text->rectTransform()->SetOffsetMin({32, 0});
    text->rectTransform()->SetOffsetMax({-32, -24});
    UiKit::ShrinkToFit(*text, 18);
    dialog->question = text;
    engine::Button* yes =
        UiKit::Button(panel->transform(), name + "Yes", "Yes", {0.3f, 0.2f}, {220, 72}, UiKit::kPitch, [self] {
            if (self) self->Answer(true);
        });
    engine::Button* no =
        UiKit::Button(panel->transform(), name + "No", "No", {0.7f, 0.2f}, {220, 72}, UiKit::kRed, [self] {
            if (self) self->Answer(false);
        });
    dialog->yesLabel = yes->GetComponentInChildren<engine::Text>();
    dialog->noLabel = no->GetComponentInChildren<engine::Text>();
    canvas->SetActive(false);
    return dialog;
}

void UiDialog::Ask(std::string_view text, std::function<void()> yes, std::function<void()> no) {
    UiKit::Write(question, text);
    // An omitted `no` arrives as an empty function, which Answer skips after closing.
    onYes = std::move(yes);
    onNo = std::move(no);
    gameObject().SetActive(true);
}

bool UiDialog::IsOpen() const {
    return gameObject().activeSelf();
}

void UiDialog::Close() {
    // Clearing the callbacks also releases whatever they captured.
    onYes = nullptr;
    onNo = nullptr;
    gameObject().SetActive(false);
}

std::string_view UiDialog::Question() const {
    return question ? std::string_view(question->text()) : std::string_view();
}

void UiDialog::SetAnswers(std::string_view yes, std::string_view no) {
    UiKit::Write(yesLabel, yes);
    UiKit::Write(noLabel, no);
}

void UiDialog::Answer(bool yes) {
    // A tap that arrives once the dialog is closed is dropped here.
    if (!IsOpen()) return;
    // Taken before closing, so the callback may ask the next question.
    std::function<void()> answer = std::move(yes ? onYes : onNo);
    // Close empties both members, so the local is what keeps the chosen callback. Running it
    // before this call would let Close shut a question it had just asked.
    Close();
    if (answer) answer();
}

}  // namespace game
