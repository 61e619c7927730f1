#include "game/manager/MatchStatistics.h"

#include <cmath>

namespace game {

void MatchStatistics::UpdatePossession(int team1HasBallMinutes, float timeCount) {
    // The small addend keeps minute 0 from dividing by zero: team 1 then reads 0.
    team1BallPossession = static_cast<float>(team1HasBallMinutes) * 100.0f / (std::trunc(timeCount) + 0.001f);
    team2BallPossession = 100.0f - team1BallPossession;
}

}  // namespace game
