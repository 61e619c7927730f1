/*
 * Builds the knock-out panel and fills the Playoffs component that drives it. Three calls to
 * BracketColumn lay the 16, 8 and 4 slots and are given the component's text and image lists to
 * fill, while the last two teams go to a Finals component on the middle banner, linked through
 * finalsSc. The panel is hidden before the component is added, and the OK button calls back into
 * it.
 */
#include "game/scenes/BracketLayout.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/Finals.h"
#include "game/career/Playoffs.h"
#include "game/scenes/TourLayout.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

Playoffs* BracketLayout::Build(engine::Transform& root, bool tablet) {
    engine::Image* screen = TourLayout::Screen(root, "BracketPanel", "Knock-out Rounds");
    screen->gameObject().SetActive(false);
    auto* bracket = screen->gameObject().AddComponent<Playoffs>();
    engine::Transform& t = screen->transform();
    const Vector2 slot = tablet ? Vector2(132, 40) : Vector2(150, 42);
    // Each round sits one step further in: on a phone at 0.075, 0.2 and 0.325, on a tablet at
    // 0.075, 0.205 and 0.335.
    const float step = tablet ? 0.13f : 0.125f;
    TourLayout::BracketColumn(t, "Last16Team", 16, 0.075f, slot, bracket->GFoText, bracket->GFoI);
    TourLayout::BracketColumn(t, "QuarterTeam", 8, 0.075f + step, slot, bracket->GFiText, bracket->GFiI);
    TourLayout::BracketColumn(t, "SemiTeam", 4, 0.075f + 2 * step, slot, bracket->WinnersText,
                              bracket->WinnerI);
    for (const auto& [text, x] : {std::pair{"LAST 16", 0.075f}, std::pair{"QUARTER", 0.075f + step},
                                  std::pair{"SEMI", 0.075f + 2 * step}}) {
        // Writes the title over the column on the left and over its mirror on the right: QUARTER
        // on a phone lands at 0.2 and 0.8. Both copies get the same object name, so a search by
        // name cannot tell them apart.
        for (const float at : {x, 1.0f - x}) {
            UiKit::Label(t, std::string("RoundTitle") + text, text, 16, UiKit::kGold,
                         TextAnchor::MiddleCenter, {at - 0.06f, 0.865f}, {at + 0.06f, 0.9f});
        }
    }

    // The final in the middle: a cup of gold over the two finalists.
    engine::Image* banner = UiKit::Panel(t, "FinalsBanner", {0.5f, 0.53f}, {0.5f, 0.53f}, TourLayout::kCard,
                                         18.0f, {-95, -105}, {95, 105});
    auto* finals = banner->gameObject().AddComponent<Finals>();
    engine::Text* head = UiKit::Label(banner->transform(), "FinalTitle", "FINAL", 30, UiKit::kGold,
                                      TextAnchor::MiddleCenter, {0, 0.76f}, {1, 0.98f});
    head->SetBold(true);
    TourLayout::Badge(banner->transform(), "FinalTeam1", {0.5f, 0.55f}, {170, 46}, false, finals->team1Text,
                      finals->team1I);
    UiKit::Label(banner->transform(), "FinalVersus", "v", 22, UiKit::kMist, TextAnchor::MiddleCenter,
                 {0, 0.33f}, {1, 0.45f});
    TourLayout::Badge(banner->transform(), "FinalTeam2", {0.5f, 0.2f}, {170, 46}, false, finals->team2Text,
                      finals->team2I);
    bracket->finalsSc = finals;
    bracket->finalsBanner = &banner->gameObject();

    bracket->ok = &UiKit::Button(t, "BracketOk", "OK", {0.5f, 0.15f}, {240, 72}, UiKit::kGold, [bracket] {
                       bracket->OkButton();
                   })->gameObject();
    return bracket;
}

}  // namespace game
