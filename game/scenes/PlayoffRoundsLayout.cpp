/*
 * Builds the play-off screen as one panel carrying a ZuvoPlayoffs component and fills that
 * component's references while laying out a card for each round. The round number ties the parts
 * together: it picks the title, the line saying where the winner goes, and the slots for team
 * names and flags. The cards share the same anchors, so they lie on top of one another and are
 * handed over as a list. The screen is returned switched off.
 */
#include "game/scenes/PlayoffRoundsLayout.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/career/ZuvoPlayoffs.h"
#include "game/core/GsWorld.h"
#include "game/scenes/TourLayout.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

namespace {
// Where each round's winner goes.
constexpr std::array<const char*, ZuvoPlayoffs::kRounds> kWinnerGoes{
    "The winner plays in Round 2", "The winner joins Group D", "The winner joins Group E",
    "The winner plays in Round 5", "The winner joins Group B"};
}  // namespace

ZuvoPlayoffs* PlayoffRoundsLayout::Build(engine::Transform& root, bool tablet) {
    engine::Image* screen = TourLayout::Screen(root, "PlayoffsPanel", "Play-offs");
    // Switched off before the component is added, so the references filled in below are in place
    // by the time the screen opens.
    screen->gameObject().SetActive(false);
    auto* playoffs = screen->gameObject().AddComponent<ZuvoPlayoffs>();
    // Both lists get their full length first, because Badge writes straight into their elements by
    // round and side.
    playoffs->roundTeamT.resize(ZuvoPlayoffs::kRounds);
    playoffs->roundTeamI.resize(ZuvoPlayoffs::kRounds);
    const Vector2 badge = tablet ? Vector2(400, 76) : Vector2(470, 80);
    for (int r = 0; r < ZuvoPlayoffs::kRounds; ++r) {
        const std::string n = std::to_string(r);
        engine::Image* panel = UiKit::Panel(screen->transform(), "PlayoffRound" + n, {0.06f, 0.22f},
                                            {0.94f, 0.84f}, TourLayout::kCard, 22.0f);
        panel->SetRaycastTarget(false);
        engine::Transform& t = panel->transform();
        engine::Text* head = UiKit::Label(t, "PlayoffRound" + n + "Title", GsWorld::RoundName(r), 34,
                                          UiKit::kGold, TextAnchor::MiddleCenter, {0, 0.78f}, {1, 0.96f});
        head->SetBold(true);
        // Side 0 stands at 0.27 with its flag on the left and side 1 at 0.73 with its flag on the
        // right, so the flags take the outer edges around the central "v".
        for (int side = 0; side < 2; ++side) {
            TourLayout::Badge(t, "PlayoffRound" + n + "Team" + std::to_string(side),
                              {side == 0 ? 0.27f : 0.73f, 0.48f}, badge, side == 1,
                              playoffs->roundTeamT[static_cast<size_t>(r)][static_cast<size_t>(side)],
                              playoffs->roundTeamI[static_cast<size_t>(r)][static_cast<size_t>(side)]);
        }
        UiKit::Label(t, "PlayoffRound" + n + "Versus", "v", 40, UiKit::kMist, TextAnchor::MiddleCenter,
                     {0.45f, 0.36f}, {0.55f, 0.6f});
        UiKit::Label(t, "PlayoffRound" + n + "Next", kWinnerGoes[static_cast<size_t>(r)], 24, UiKit::kMist,
                     TextAnchor::MiddleCenter, {0, 0.08f}, {1, 0.22f});
        // Appended in round order, so the cards follow the order of the rounds.
        playoffs->playoffRounds.emplace_back(&panel->gameObject());
    }
    playoffs->playoffsOkButtonO =
        &UiKit::Button(screen->transform(), "PlayoffsOk", "OK", {0.5f, 0.15f}, {240, 72}, UiKit::kGold,
                       [playoffs] { playoffs->PlayoffsOkBut(); })
             ->gameObject();
    return playoffs;
}

}  // namespace game
