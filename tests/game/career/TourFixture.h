#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/career/Matches.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsScriptable.h"
#include "tests/game/core/TournamentTeams.h"

namespace game::test {

// A seeded engine for the draws, the 37 teams with their starting opponents, and a fresh world
// record; strengths are set per test.
class TourFixture : public ::testing::Test {
protected:
    TourFixture() : teams(StartingTeams()) {
        engine::Log::SetQuiet(true);
        gs.ResetRounds();
        matches.teamsList = teams;
    }
    ~TourFixture() override { engine::Log::SetQuiet(false); }

    static std::vector<std::shared_ptr<TeamsScriptable>> StartingTeams() {
        return TeamsWithStartingOpponents();
    }

    void Strength(int team, int overall, int exp) {
        teams[static_cast<size_t>(team)]->overall = overall;
        teams[static_cast<size_t>(team)]->exp = exp;
    }
    std::vector<int>& Row(int team) { return teams[static_cast<size_t>(team)]->groupScores; }
    // The play-off slots filled as they would be after round 4.
    void FillPlayoffs(int d1 = 20, int e1 = 6, int b3 = 36) {
        gs.playoffWinners = {d1, e1, b3};
        gs.FillPlayoffSlot(3, 1, d1, teams);
        gs.FillPlayoffSlot(4, 1, e1, teams);
        gs.FillPlayoffSlot(1, 3, b3, teams);
        // The qualifiers' own lists come with the designer's data, as if they stood in the slot.
        gs.RebuildGroupOppos(teams);
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 11, .seeded = true}};
    std::vector<std::shared_ptr<TeamsScriptable>> teams;
    GsWorld gs;
    Matches matches;
};

}  // namespace game::test
