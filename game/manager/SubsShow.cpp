/*
 * Builds the substitution board and fills it in. Create stacks a header with flag and side name
 * above an IN line and an OUT line, keeps references to the changing parts and leaves the panel
 * hidden. ShowSub only replaces the contents; it does not activate the panel, so the caller has to
 * do that as well.
 */
#include "game/manager/SubsShow.h"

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

// Used both for laying out the flag and for painting its design, so the two sizes cannot drift
// apart.
constexpr Vector2 kFlagSize{72, 48};

// One line of the board: a coloured tag ("IN", "OUT") and the footballer's name.
engine::Text* Line(engine::Transform& root, const std::string& name, const char* tag, engine::Vector4 color,
                   float bottom, float top) {
    // Both x anchors are 0, so the tag keeps a fixed width from 20 to 110 units whatever the
    // panel's width, while its height follows the line.
    engine::Image* tagBack =
        UiKit::Panel(root, name + "Tag", {0, bottom}, {0, top}, color, 10.0f, {20, 8}, {110, -8});
    tagBack->SetRaycastTarget(false);
    engine::Text* tagText = UiKit::Label(tagBack->transform(), name + "TagText", tag, 22, UiKit::kWhite,
                                         TextAnchor::MiddleCenter);
    tagText->SetBold(true);
    engine::Text* player =
        UiKit::Label(root, name, "", 30, UiKit::kWhite, TextAnchor::MiddleLeft, {0, bottom}, {1, top});
    // Starts 18 units right of the tag's edge at 110. A wider tag needs a larger value here.
    player->rectTransform()->SetOffsetMin({128, 4});
    player->rectTransform()->SetOffsetMax({-20, -4});
    UiKit::ShrinkToLine(*player, 14);
    return player;
}

}  // namespace

SubsShow* SubsShow::Create(engine::Transform& parent, const std::string& name) {
    engine::Image* panel = UiKit::Panel(parent, name, {0, 0}, {1, 1}, UiKit::kNavyGlass, 18.0f);
    engine::Transform& root = panel->transform();
    engine::Image* header = UiKit::Panel(root, name + "Header", {0, 0.64f}, {1, 1}, UiKit::kSlate, 18.0f);
    header->SetRaycastTarget(false);
    FlagGraphic* flag = FlagGraphic::Create(header->transform(), name + "Flag", {0, 0.5f}, kFlagSize,
                                            {20 + kFlagSize.x * 0.5f, 0});
    engine::Text* side =
        UiKit::Label(header->transform(), name + "Team", "", 30, UiKit::kGold, TextAnchor::MiddleLeft);
    side->SetBold(true);
    // Leaves room for the flag: 20 + 72 + 18 = 110 units from the left.
    side->rectTransform()->SetOffsetMin({20 + kFlagSize.x + 18, 4});
    side->rectTransform()->SetOffsetMax({-20, -4});
    UiKit::ShrinkToLine(*side, 14);

    auto* show = panel->gameObject().AddComponent<SubsShow>();
    show->teamIcon = flag;
    show->teamName = side;
    // The two lines take 0.32 of the height each and meet the header's lower edge at 0.64.
    // Changing one of these bounds means changing its neighbour.
    show->enterPlayerName = Line(root, name + "Enter", "IN", UiKit::kPitch, 0.32f, 0.64f);
    show->exitPlayerName = Line(root, name + "Exit", "OUT", UiKit::kRed, 0.0f, 0.32f);
    // Comes last, when the children are built and the fields are set.
    panel->gameObject().SetActive(false);
    return show;
}

void SubsShow::ShowSub(const FlagDesign& tIcon, const std::string& tName, const std::string& enterPlayerN,
                       const std::string& exitPlayerN) {
    // The design is drawn anew for each substitution, since either side may be the one making it.
    if (teamIcon) teamIcon->SetDesign(tIcon, kFlagSize);
    UiKit::Write(teamName, tName);
    UiKit::Write(enterPlayerName, enterPlayerN);
    UiKit::Write(exitPlayerName, exitPlayerN);
}

}  // namespace game
