#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/Matches.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FlagGraphic;
class GsWorld;
class TeamsList;
class TourHub;

// The play-off screen, rounds 0 to 4: one panel per round with its match; the OK button plays
// the round out, sending the player to the match-day panel or skipping a round it is not in.
class ZuvoPlayoffs : public engine::Component {
public:
    static constexpr int kRounds = 5;

    GsWorld* gs = nullptr;
    engine::Ref<TourHub> loadoutSc;
    Matches matches;
    engine::Ref<TeamsList> teamsList;
    // The round panels, and on each the two teams of its match.
    std::vector<engine::Ref<engine::GameObject>> playoffRounds;
    std::vector<std::array<engine::Ref<engine::Text>, 2>> roundTeamT;
    std::vector<std::array<engine::Ref<FlagGraphic>, 2>> roundTeamI;
    engine::Ref<engine::GameObject> playoffsOkButtonO;

    void Awake() override;
    void OnEnable() override;

    // Shows the panel of the current round with its teams; `menu` only views it (no OK button).
    void ShowRound(bool menu);
    void PlayoffsOkBut();
};

}  // namespace game
