/*
 * Builds the event panel from code and later fills it in for one event at a time. Create makes the
 * ribbon over the top 42 percent and puts the flag and footballer's name below it, then stores
 * those parts on the component. ShowAnEvent writes into them but leaves the panel's visibility
 * alone, so the caller must activate it.
 */
#include "game/manager/GoalsShow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlagDesign.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

namespace {
constexpr Vector2 kFlagSize{96, 64};
}  // namespace

GoalsShow::GoalsShow() : titleColors{UiKit::kPitch, UiKit::kCardYellow, UiKit::kRed, UiKit::kSlate} {}

GoalsShow* GoalsShow::Create(engine::Transform& parent, const std::string& name) {
    engine::Image* panel = UiKit::Panel(parent, name, {0, 0}, {1, 1}, UiKit::kNavyGlass, 18.0f);
    engine::Transform& root = panel->transform();
    engine::Image* ribbon = UiKit::Panel(root, name + "Title", {0, 0.58f}, {1, 1}, UiKit::kPitch, 18.0f);
    ribbon->SetRaycastTarget(false);
    engine::Text* title = UiKit::Label(ribbon->transform(), name + "TitleText", "", 44, UiKit::kWhite,
                                       TextAnchor::MiddleCenter);
    title->SetBold(true);
    UiKit::ShrinkToLine(*title, 20);

    // The anchor height 0.29 is half of 0.58, the middle of the area under the ribbon. The x
    // offset is 24 + 96 / 2 = 72.
    FlagGraphic* flag =
        FlagGraphic::Create(root, name + "Flag", {0, 0.29f}, kFlagSize, {24 + kFlagSize.x * 0.5f, 0});

    engine::Text* footballer = UiKit::Label(root, name + "Footballer", "", 32, UiKit::kWhite,
                                            TextAnchor::MiddleLeft, {0, 0}, {1, 0.58f});
    // The name starts at 24 + 96 + 20 = 140, leaving a gap after the flag.
    footballer->rectTransform()->SetOffsetMin({24 + kFlagSize.x + 20, 8});
    footballer->rectTransform()->SetOffsetMax({-20, -8});
    UiKit::ShrinkToLine(*footballer, 16);

    auto* show = panel->gameObject().AddComponent<GoalsShow>();
    show->titleImg = ribbon;
    show->teamFlagImg = flag;
    show->titleT = title;
    show->footballerT = footballer;
    panel->gameObject().SetActive(false);
    return show;
}

void GoalsShow::ShowAnEvent(int eventNum, const FlagDesign& teamIcon, const std::string& footballN) {
    if (teamFlagImg) teamFlagImg->SetDesign(teamIcon, kFlagSize);
    UiKit::Write(footballerT, footballN);
    // The flag and name are already updated by now, so an unknown kind still shows the right side
    // and footballer.
    if (eventNum < 0 || eventNum >= static_cast<int>(kTitles.size())) return;
    const auto kind = static_cast<size_t>(eventNum);
    if (titleImg) {
        titleImg->SetSprite(titleSprites[kind]);
        // White leaves a picture's own colours untinted; the kind's colour is for a ribbon without
        // a picture.
        titleImg->SetColor(titleSprites[kind].HasTexture() ? UiKit::kWhite : titleColors[kind]);
    }
    UiKit::Write(titleT, kTitles[kind]);
}

}  // namespace game
