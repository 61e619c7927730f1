#pragma once

#include <vector>

#include "game/manager/ManagerMatchSeam.h"

namespace game::test {

// Stands in for the simulated match: records what the screen's pieces ask of it.
class FakeMatch : public ManagerMatchSeam {
public:
    std::vector<int> instructions;
    int penaltiesStarted = 0;
    int freekicksStarted = 0;
    float timeCount = 0.0f;
    int team1HasBallMinutes = 0;

    void ManagerModeButtonClicked(int butN) override { instructions.push_back(butN); }
    void StartSinglePenalty() override { ++penaltiesStarted; }
    void StartFreekick() override { ++freekicksStarted; }
    float GetTimeCount() const override { return timeCount; }
    int GetTeam1HasBallMinutes() const override { return team1HasBallMinutes; }
};

}  // namespace game::test
