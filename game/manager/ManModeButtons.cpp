/*
 * Builds the touchline buttons and runs their shared lock. ButtonClick covers the other buttons,
 * empties the pressed one's two fill images and starts WaitButton; Update refills those images,
 * and WaitButton lifts the covers once the button is full. Three flags steer this: increasing
 * while a refill runs, isGameOn while presses count, and isRedCard, which once set keeps the bench
 * shut. Covers are only the visible side of the lock, since ButtonClick checks the flags and not
 * the covers.
 */
#include "game/manager/ManModeButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/manager/ManagerMatchSeam.h"
#include "game/manager/RefereeTolerance.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::Image;
using engine::Vector2;

namespace {

constexpr float kGap = 8.0f;
// These indices follow the order in which Create adds children to a face: strip, cover, label.
// Adding or reordering children there breaks FillImage, IsCovered and ShowCover.
constexpr int kCoverChild = 1;
constexpr int kLabelChild = 2;

Image* Filled(Image* image, Image::FillMethod method, int origin) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(method);
    image->SetFillOrigin(origin);
    return image;
}

}  // namespace

ManModeButtons* ManModeButtons::Create(engine::Transform& parent, int columns, const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name, &parent);
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* bench = root->AddComponent<ManModeButtons>();
    const int count = static_cast<int>(kLabels.size());
    columns = std::clamp(columns, 1, count);
    // Rounds up so a part-filled last row still counts: 6 buttons in 4 columns give (6 + 5 - 2) /
    // 4 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        // Anchors grow upwards while rows count from the top, hence the subtraction from 1. With 3
        // columns and 2 rows, button 4 is column 1, row 1 and spans 1/3 to 2/3 across and 0 to 0.5
        // up.
        const Vector2 min{col / static_cast<float>(columns), 1.0f - (row + 1) / static_cast<float>(rows)};
        const Vector2 max{(col + 1) / static_cast<float>(columns), 1.0f - row / static_cast<float>(rows)};
        const std::string id = "ManagerButton" + std::to_string(i);
        // The dark slot shows through while the face refills from the bottom.
        Image* slot = UiKit::Panel(root->transform(), id + "Slot", min, max, UiKit::kNavyGlass, 12.0f,
                                   {kGap * 0.5f, kGap * 0.5f}, {-kGap * 0.5f, -kGap * 0.5f});
        slot->SetRaycastTarget(false);
        Image* face = Filled(UiKit::Panel(slot->transform(), id, {0, 0}, {1, 1}, UiKit::kSlate, 12.0f),
                             Image::FillMethod::Vertical, Image::kOriginBottom);
        auto* button = face->gameObject().AddComponent<engine::Button>();
        button->targetGraphic = face;
        button->onClick.AddListener([bench, i] { bench->ButtonClick(i); });
        // Child 0: a gold strip along the bottom that runs out and back with the refill.
        Image* strip = Filled(UiKit::Panel(face->transform(), id + "Fill", {0, 0}, {1, 0}, UiKit::kGold, 3.0f,
                                           {6, 4}, {-6, 10}),
                              Image::FillMethod::Horizontal, Image::kOriginLeft);
        strip->SetRaycastTarget(false);
        // Child 1: the cover.
        Image* cover = UiKit::Panel(face->transform(), id + "Cover", {0, 0}, {1, 1}, UiKit::kShade, 12.0f);
        cover->SetRaycastTarget(false);
        cover->gameObject().SetActive(false);
        // Child 2: the instruction.
        engine::Text* label = UiKit::Label(face->transform(), id + "Label", kLabels[static_cast<size_t>(i)],
                                           21, UiKit::kWhite, engine::TextAnchor::MiddleCenter);
        label->SetBold(true);
        label->rectTransform()->SetOffsetMin({8, 12});
        label->rectTransform()->SetOffsetMax({-8, -4});
        UiKit::ShrinkToLine(*label, 12);
        bench->buttons.emplace_back(&face->gameObject());
    }
    return bench;
}

float ManModeButtons::Refilled(float fill, float scaledSeconds, float incNumber) {
    // At the default 0.2 per second an empty fill takes 5 scaled seconds; the cap makes it land on
    // exactly 1, which WaitButton tests for.
    return std::min(1.0f, fill + scaledSeconds * incNumber);
}

void ManModeButtons::Start() {
    ResetValues(false);
}

void ManModeButtons::Update() {
    // A stopped game pauses the refill where it is, and it goes on when play resumes.
    if (isRedCard || !increasing || !isGameOn) return;
    const float dt = engine::Time::deltaTime();
    for (const auto* image : {&selectedButtonFillImg0, &selectedButtonFillImg1}) {
        if (*image) (*image)->SetFillAmount(Refilled((*image)->fillAmount(), dt, incNumber));
    }
}

void ManModeButtons::ButtonClick(int num) {
    if (!isGameOn || increasing || num < 0 || num >= Count()) return;
    selectedBut = num;
    DisableAll();
    // The pressed button stays uncovered so its refill can be seen; a second press is refused
    // because increasing is set below.
    ShowCover(num, false);
    selectedButtonFillImg0 = FillImage(num, 0);
    selectedButtonFillImg1 = FillImage(num, 1);
    Fill(selectedButtonFillImg0, 0.0f);
    Fill(selectedButtonFillImg1, 0.0f);
    increasing = true;
    if (managerModeMatch) managerModeMatch->ManagerModeButtonClicked(num);
    if (refereeTolerance) refereeTolerance->ManagerButtonPressed();
    // A wait left from before a reset must not unlock the bench while this button refills.
    StopCoroutine(waiting);
    waiting = StartCoroutine(WaitButton(num));
}

engine::Routine ManModeButtons::WaitButton(int num) {
    // A missing button or image counts as full; otherwise the bench would wait for a refill that
    // cannot happen.
    co_await engine::WaitUntil{[this, num] {
        const Image* own = FillImage(num, 0);
        return !own || own->fillAmount() >= 1.0f;
    }};
    increasing = false;
    // With play stopped or a red card shown, the covers stay; a later IsPlaying(true) lifts them
    // unless the card was red.
    if (!isGameOn) co_return;
    for (int i = 0; i < Count(); ++i) {
        if (i != num) ShowCover(i, false);
    }
}

void ManModeButtons::IsPlaying(bool isPlaying) {
    // isGameOn is left alone here, so it keeps the false that RedCard set even when play resumes.
    if (isRedCard) {
        DisableAll();
        return;
    }
    isGameOn = isPlaying;
    // During a refill the covers belong to WaitButton; lifting them here would show buttons as
    // ready while ButtonClick still refuses them.
    if (increasing) return;
    for (int i = 0; i < Count(); ++i) ShowCover(i, !isPlaying);
}

void ManModeButtons::ResetValues(bool backFromPlayModes) {
    for (int i = 0; i < Count(); ++i) {
        // Full images also end a refill in progress: WaitButton finds its button at 1 and clears
        // increasing itself, even when the flags below are not touched.
        Fill(FillImage(i, 0), 1.0f);
        Fill(FillImage(i, 1), 1.0f);
        // Sent off is for the rest of the match: the covers stay.
        ShowCover(i, isRedCard);
    }
    // Coming back from a play mode reopens the bench directly, without waiting for an IsPlaying
    // call.
    if (backFromPlayModes && !isRedCard) {
        increasing = false;
        isGameOn = true;
    }
}

void ManModeButtons::RedCard() {
    isGameOn = false;
    isRedCard = true;
    DisableAll();
    // Filling the last pressed button lets its WaitButton finish; isGameOn is already false, so
    // that routine leaves the covers on.
    Fill(selectedButtonFillImg0, 1.0f);
    Fill(selectedButtonFillImg1, 1.0f);
}

void ManModeButtons::DisableAll() {
    for (int i = 0; i < Count(); ++i) ShowCover(i, true);
}

Image* ManModeButtons::FillImage(int num, int which) const {
    if (num < 0 || num >= Count() || !buttons[static_cast<size_t>(num)]) return nullptr;
    engine::GameObject& button = *buttons[static_cast<size_t>(num)];
    // The button object carries its own face image, which Update refills vertically; the first
    // child is the gold strip, refilled horizontally.
    if (which == 0) return button.GetComponent<Image>();
    if (button.transform().childCount() < 1) return nullptr;
    return button.transform().GetChild(0)->gameObject().GetComponent<Image>();
}

bool ManModeButtons::IsCovered(int num) const {
    if (num < 0 || num >= Count() || !buttons[static_cast<size_t>(num)]) return false;
    const engine::Transform& button = buttons[static_cast<size_t>(num)]->transform();
    return button.childCount() > kCoverChild && button.GetChild(kCoverChild)->gameObject().activeSelf();
}

void ManModeButtons::ShowCover(int num, bool shown) {
    if (num < 0 || num >= Count() || !buttons[static_cast<size_t>(num)]) return;
    const engine::Transform& button = buttons[static_cast<size_t>(num)]->transform();
    if (button.childCount() > kCoverChild) button.GetChild(kCoverChild)->gameObject().SetActive(shown);
    // The label sits above the cover; dim it with the face.
    if (button.childCount() > kLabelChild) {
        if (auto* label = button.GetChild(kLabelChild)->gameObject().GetComponent<engine::Text>())
            label->SetColor(shown ? engine::Vector4(UiKit::kMist.x, UiKit::kMist.y, UiKit::kMist.z, 0.45f)
                                  : UiKit::kWhite);
    }
}

void ManModeButtons::Fill(const engine::Ref<Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

}  // namespace game
