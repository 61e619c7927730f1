/*
 * Builds the match-day panel as a grid of eight group cards, each with two matches of two teams,
 * above one start button. The screen frame comes first and is switched off, then a Fixtures
 * component goes on it and its name and icon lists are sized, because the loops below index into
 * them for every badge. The returned component is also the one the start button calls, so the
 * button acts on the object that holds the slots.
 */
#include "game/scenes/FixturesLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/Fixtures.h"
#include "game/scenes/TourLayout.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

Fixtures* FixturesLayout::Build(engine::Transform& root, bool tablet) {
    engine::Ref<engine::Text> title;
    engine::Image* screen = TourLayout::Screen(root, "FixturesPanel", "Group Stage", &title);
    screen->gameObject().SetActive(false);
    auto* fixtures = screen->gameObject().AddComponent<Fixtures>();
    fixtures->roundName = title;
    // Both lists need their full size before the loops index them. The highest slot used is 4 * 7
    // + 2 * 1 + 1 = 31, so kNames must be at least 32.
    fixtures->teamNames.resize(Fixtures::kNames);
    fixtures->icons.resize(Fixtures::kNames);

    const int columns = tablet ? 2 : 4;
    const int rows = 8 / columns;
    const Vector2 from{0.025f, 0.23f}, to{0.975f, 0.87f};
    const float cellW = (to.x - from.x) / static_cast<float>(columns);
    const float cellH = (to.y - from.y) / static_cast<float>(rows);
    const Vector2 badge = tablet ? Vector2(190, 38) : Vector2(136, 40);
    for (int g = 0; g < 8; ++g) {
        const int c = g % columns, r = g / columns;
        // Rows count down from the top edge, so the lower corner takes r + 1. On a phone a cell is
        // 0.2375 by 0.32; group F (g = 5) has c = 1 and r = 1, which puts its corners at (0.2625,
        // 0.23) and (0.5, 0.55).
        const Vector2 lo{from.x + cellW * static_cast<float>(c), to.y - cellH * static_cast<float>(r + 1)};
        const Vector2 hi{lo.x + cellW, lo.y + cellH};
        const std::string letter(1, static_cast<char>('A' + g));
        engine::Image* card = UiKit::Panel(screen->transform(), "FixtureGroup" + letter, lo, hi,
                                           TourLayout::kCard, 16.0f, {6, 6}, {-6, -6});
        card->SetRaycastTarget(false);
        engine::Transform& t = card->transform();
        engine::Text* head = UiKit::Label(t, "FixtureGroup" + letter + "Title", "GROUP " + letter, 20,
                                          UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.76f}, {1, 0.98f});
        head->SetBold(true);
        for (int m = 0; m < 2; ++m) {
            const float y = m == 0 ? 0.56f : 0.2f;
            for (int side = 0; side < 2; ++side) {
                // Slots run group by group, then match, then side. The second match of group C
                // starts at 4 * 2 + 2 * 1 = 10, with its right-hand team in 11.
                const size_t at = static_cast<size_t>(4 * g + 2 * m + side);
                TourLayout::Badge(t, "FixtureTeam" + std::to_string(at), {side == 0 ? 0.26f : 0.74f, y},
                                  badge, side == 1, fixtures->teamNames[at], fixtures->icons[at]);
            }
            UiKit::Label(t, "FixtureVersus" + std::to_string(2 * g + m), "v", 20, UiKit::kMist,
                         TextAnchor::MiddleCenter, {0.46f, y - 0.12f}, {0.54f, y + 0.12f});
        }
    }
    UiKit::Button(screen->transform(), "GroupMatchStartButton", "START MATCH", {0.5f, 0.15f}, {320, 76},
                  UiKit::kGold, [fixtures] { fixtures->GroupMatchStartButton(); });
    return fixtures;
}

}  // namespace game
