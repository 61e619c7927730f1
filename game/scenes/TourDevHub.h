#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/career/TourHub.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MatchDayPanel;

// What the developer scenes of the tournament screens have in the hub's place: the match-day
// panel with its play button, the eliminated panel, and a skipped round that opens the screen
// again for the next round.
class TourDevHub : public TourHub {
public:
    engine::Ref<MatchDayPanel> matchDay;
    engine::Ref<engine::GameObject> eliminated;
    engine::Ref<engine::GameObject> screen;  // reopened after a skipped round

    void MatchDay(int team1Num, int team2Num) override;
    void SkipToMainMenu() override;
    void NextOpponentFinder(const std::vector<std::int32_t>& dizi) override;
    void Eliminated() override;
};

}  // namespace game
