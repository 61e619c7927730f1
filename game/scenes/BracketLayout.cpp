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

namespace {

// One round's slots: the first half of the list down the left column, the second half down the
// right one, each slot centred between the two it comes from.
void Column(engine::Transform& t, const std::string& name, int count, float leftX, Vector2 size,
            std::vector<engine::Ref<engine::Text>>& names, std::vector<engine::Ref<FlagGraphic>>& flags) {
    names.resize(static_cast<size_t>(count));
    flags.resize(static_cast<size_t>(count));
    constexpr float kTop = 0.86f, kBottom = 0.2f;
    const int perSide = count / 2;
    for (int i = 0; i < count; ++i) {
        const bool right = i >= perSide;
        const int k = i % perSide;
        const float y =
            kTop - (kTop - kBottom) * (static_cast<float>(k) + 0.5f) / static_cast<float>(perSide);
        TourLayout::Badge(t, name + std::to_string(i), {right ? 1.0f - leftX : leftX, y}, size, right,
                          names[static_cast<size_t>(i)], flags[static_cast<size_t>(i)]);
    }
}

}  // namespace

Playoffs* BracketLayout::Build(engine::Transform& root, bool tablet) {
    engine::Image* screen = TourLayout::Screen(root, "BracketPanel", "Knock-out Rounds");
    screen->gameObject().SetActive(false);
    auto* bracket = screen->gameObject().AddComponent<Playoffs>();
    engine::Transform& t = screen->transform();
    const Vector2 slot = tablet ? Vector2(132, 40) : Vector2(150, 42);
    const float step = tablet ? 0.135f : 0.125f;
    Column(t, "Last16Team", 16, 0.075f, slot, bracket->GFoText, bracket->GFoI);
    Column(t, "QuarterTeam", 8, 0.075f + step, slot, bracket->GFiText, bracket->GFiI);
    Column(t, "SemiTeam", 4, 0.075f + 2 * step, slot, bracket->WinnersText, bracket->WinnerI);
    for (const auto& [text, x] : {std::pair{"LAST 16", 0.075f}, std::pair{"QUARTER", 0.075f + step},
                                  std::pair{"SEMI", 0.075f + 2 * step}}) {
        for (const float at : {x, 1.0f - x}) {
            UiKit::Label(t, std::string("RoundTitle") + text, text, 16, UiKit::kGold,
                         TextAnchor::MiddleCenter, {at - 0.06f, 0.865f}, {at + 0.06f, 0.9f});
        }
    }

    // The final in the middle: a cup of gold over the two finalists.
    engine::Image* banner = UiKit::Panel(t, "FinalsBanner", {0.5f, 0.53f}, {0.5f, 0.53f}, TourLayout::kCard,
                                         18.0f, {-150, -110}, {150, 110});
    auto* finals = banner->gameObject().AddComponent<Finals>();
    engine::Text* head = UiKit::Label(banner->transform(), "FinalTitle", "FINAL", 30, UiKit::kGold,
                                      TextAnchor::MiddleCenter, {0, 0.76f}, {1, 0.98f});
    head->SetBold(true);
    TourLayout::Badge(banner->transform(), "FinalTeam1", {0.5f, 0.55f}, {270, 48}, false, finals->team1Text,
                      finals->team1I);
    UiKit::Label(banner->transform(), "FinalVersus", "v", 22, UiKit::kMist, TextAnchor::MiddleCenter,
                 {0, 0.33f}, {1, 0.45f});
    TourLayout::Badge(banner->transform(), "FinalTeam2", {0.5f, 0.2f}, {270, 48}, false, finals->team2Text,
                      finals->team2I);
    bracket->finalsSc = finals;
    bracket->finalsBanner = &banner->gameObject();

    bracket->ok = &UiKit::Button(t, "BracketOk", "OK", {0.5f, 0.12f}, {240, 72}, UiKit::kGold, [bracket] {
                       bracket->OkButton();
                   })->gameObject();
    return bracket;
}

}  // namespace game
