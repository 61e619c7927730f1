/*
 * Supplies the shared pieces of the tournament screens, with larger ones made from smaller:
 * bracket columns and the match-day box place badges, and a badge places a flag and a name. Names
 * start blank, and the text and flag references go back through output parameters for a component
 * to fill in later. Positions are fractions of the parent, while sizes are offsets around that
 * point.
 */
#include "game/scenes/TourLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/MatchDayPanel.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

// The heading keeps to the middle 60 percent of the top strip, leaving both corners free. Pass
// titleOut when the title has to change later; null skips it.
engine::Image* TourLayout::Screen(engine::Transform& root, const std::string& name, const std::string& title,
                                  engine::Ref<engine::Text>* titleOut) {
    engine::Image* screen = UiKit::Panel(root, name, {0, 0}, {1, 1}, UiKit::kNavy);
    engine::Transform& t = screen->transform();
    engine::Text* heading = UiKit::Label(t, name + "Title", title, 40, UiKit::kWhite,
                                         TextAnchor::MiddleCenter, {0.2f, 0.88f}, {0.8f, 0.99f});
    heading->SetBold(true);
    if (titleOut) *titleOut = heading;
    return screen;
}

// Splits the badges into a left half and a mirrored right half. The count must be even and at
// least 2, because half of it divides the height and wraps the index. With 8, badges 0 to 3 run
// down the left and 4 to 7 down the right.
void TourLayout::BracketColumn(engine::Transform& t, const std::string& name, int count, float leftX,
                               Vector2 size, std::vector<engine::Ref<engine::Text>>& names,
                               std::vector<engine::Ref<FlagGraphic>>& flags) {
    names.resize(static_cast<size_t>(count));
    flags.resize(static_cast<size_t>(count));
    constexpr float kTop = 0.86f, kBottom = 0.23f;
    const int perSide = count / 2;
    for (int i = 0; i < count; ++i) {
        const bool right = i >= perSide;
        const int k = i % perSide;
        // Each badge sits in the middle of an equal share of the height. With four per side, the
        // first is at 0.86 - 0.63 * 0.125, about 0.78, and the last at about 0.31.
        const float y =
            kTop - (kTop - kBottom) * (static_cast<float>(k) + 0.5f) / static_cast<float>(perSide);
        Badge(t, name + std::to_string(i), {right ? 1.0f - leftX : leftX, y}, size, right,
              names[static_cast<size_t>(i)], flags[static_cast<size_t>(i)]);
    }
}

MatchDayPanel* TourLayout::MatchDay(engine::Transform& canvas) {
    engine::Image* shade = UiKit::Panel(canvas, "MatchDay", {0, 0}, {1, 1}, UiKit::kShade);
    auto* panel = shade->gameObject().AddComponent<MatchDayPanel>();
    // Both anchors are the centre, so the offsets alone set the size: 840 by 380.
    engine::Image* box = UiKit::Panel(shade->transform(), "MatchDayBox", {0.5f, 0.5f}, {0.5f, 0.5f}, kCard,
                                      24.0f, {-420, -190}, {420, 190});
    engine::Transform& t = box->transform();
    UiKit::Label(t, "MatchDayTitle", "MATCH DAY", 30, UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.8f},
                 {1, 0.97f})
        ->SetBold(true);
    panel->mDRoundName = UiKit::Label(t, "MatchDayRound", "", 24, UiKit::kMist, TextAnchor::MiddleCenter,
                                      {0, 0.68f}, {1, 0.8f});
    for (size_t side = 0; side < 2; ++side) {
        Badge(t, "MatchDayTeam" + std::to_string(side), {side == 0 ? 0.27f : 0.73f, 0.47f}, {360, 80},
              side == 1, panel->mDTeamT[side], panel->mDTeamI[side]);
    }
    UiKit::Button(t, "PlayMatchButton", "PLAY", {0.5f, 0.15f}, {240, 70}, UiKit::kPitch,
                  [panel] { panel->PlayMatchButton(); });
    // Hidden once its references are filled; MatchDayPanel is what the caller opens it through.
    shade->gameObject().SetActive(false);
    return panel;
}

// The bold weight comes from rich-text tags around the words, so markup inside the text would be
// read as markup too.
engine::Text* TourLayout::Notice(engine::Transform& parent, const std::string& name, const std::string& text,
                                 engine::Vector4 color) {
    return UiKit::Banner(parent, name, "<b>" + text + "</b>", 48, color, {0.25f, 0.4f}, {0.75f, 0.6f});
}

// The dark frame is made first and reaches 3 units past the flag on each side, so it shows as a
// border behind it. Neither part takes raycasts, so a flag does not block presses on what lies
// under it.
FlagGraphic* TourLayout::Flag(engine::Transform& parent, const std::string& name, Vector2 anchor,
                              Vector2 size, Vector2 offset) {
    UiKit::Panel(parent, name + "Frame", anchor, anchor, {0, 0, 0, 0.45f}, 4.0f, offset - size * 0.5f - 3.0f,
                 offset + size * 0.5f + 3.0f)
        ->SetRaycastTarget(false);
    engine::Image* holder = UiKit::Panel(parent, name, anchor, anchor, {0, 0, 0, 0}, 0.0f,
                                         offset - size * 0.5f, offset + size * 0.5f);
    holder->SetRaycastTarget(false);
    return holder->gameObject().AddComponent<FlagGraphic>();
}

engine::Image* TourLayout::Badge(engine::Transform& parent, const std::string& name, Vector2 anchor,
                                 Vector2 size, bool flagRight, engine::Ref<engine::Text>& nameOut,
                                 engine::Ref<FlagGraphic>& flagOut, Vector2 offset) {
    engine::Image* slot = UiKit::Panel(parent, name, anchor, anchor, UiKit::kSlate, 8.0f,
                                       offset - size * 0.5f, offset + size * 0.5f);
    slot->SetRaycastTarget(false);
    // Taking 12 off the height leaves 6 above and below, and the flag is 3 to 2. A badge of 360 by
    // 80 gets a flag of 102 by 68.
    const float flagHeight = size.y - 12.0f;
    const Vector2 flag{flagHeight * 1.5f, flagHeight};
    // Measured from the badge's centre to the flag's, with 8 units of margin at the edge. For that
    // same badge it is 180 - 8 - 51, so 121 to the right or -121 to the left.
    const float flagX =
        flagRight ? size.x * 0.5f - 8.0f - flag.x * 0.5f : -size.x * 0.5f + 8.0f + flag.x * 0.5f;
    flagOut = Flag(slot->transform(), name + "Flag", {0.5f, 0.5f}, flag, {flagX, 0});
    engine::Text* label = UiKit::Label(slot->transform(), name + "Name", "", size.y * 0.5f, UiKit::kWhite,
                                       flagRight ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    auto* rect = label->GetComponent<engine::RectTransform>();
    // Covers the flag, its 8-unit margin and an 8-unit gap, 118 in the example, so the name never
    // runs under the flag. The inset goes on the flag's side and the other side keeps 8.
    const float inset = flag.x + 16.0f;
    rect->SetOffsetMin({flagRight ? 8.0f : inset, 0});
    rect->SetOffsetMax({flagRight ? -inset : -8.0f, 0});
    label->SetBold(true);
    // Long names may shrink from half the badge height down to 0.3 of it, from 40 to 24 when the
    // badge is 80 high.
    UiKit::ShrinkToFit(*label, static_cast<int>(size.y * 0.3f));
    nameOut = label;
    return slot;
}

}  // namespace game
