#pragma once

#include "engine/core/Component.h"

namespace game {

// What the manager-mode screen's pieces ask of the simulated match: the touchline buttons hand it
// an instruction, the phase overlay starts the set piece, the statistics read the clock and the
// possession minutes. The match (ManagerModeMatch) is the only implementation, so the pieces can be
// built and tested before, and without, a running match.
class ManagerMatchSeam : public engine::Component {
public:
    // A touchline instruction's effect on the event list and the goal chances.
    virtual void ManagerModeButtonClicked(int butN) = 0;
    // The phase overlay's two seconds are over: hand the set piece to the play-mode director.
    virtual void StartSinglePenalty() = 0;
    virtual void StartFreekick() = 0;
    // Match time in minutes.
    virtual float GetTimeCount() const = 0;
    // Possession minutes won by team 1.
    virtual int GetTeam1HasBallMinutes() const = 0;
};

}  // namespace game
