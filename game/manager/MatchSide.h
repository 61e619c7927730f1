#pragma once

#include <string>

#include "game/core/Footballer.h"
#include "game/core/SquadData.h"

namespace game {

// One side of a simulated match as the rules see it: footballers by shooter number (0 to 9 the
// starters in slot order, above 9 the keeper in goal), the squad's tactics and takers, the names.
// The match reads it through this so a test can play two plain squads without a scene.
class MatchSide {
public:
    static constexpr int kStarters = SquadData::kStarters;
    static constexpr int kKeeperNum = 10;

    virtual ~MatchSide() = default;

    // The footballer, or null when the squad is missing him.
    virtual Footballer* Shooter(int shooterN) = 0;
    virtual SquadData& Squad() = 0;
    // One minute on the pitch for the keeper and the ten starters.
    virtual void AddMinuteToShooters() = 0;
    // A lost taker (sent off or injured) hands his set pieces to the highest fit starter.
    virtual void ReplaceLostTakers(int shooterN) = 0;

    std::string flagName;       // the long name the commentary uses
    std::string flagNameShort;  // the score bar's
};

}  // namespace game
