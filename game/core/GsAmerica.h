#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/IntGrid.h"
#include "game/core/KnockoutProgress.h"

namespace game {

// The continental America cup: two groups of five, then quarter-finals, semi-finals and a final.
// Team numbers here index the cup's own team list (the ten teams the team records mark).
class GsAmerica : public KnockoutProgress {
public:
    static constexpr int kTeams = 10;
    static constexpr int kGroupSize = 5;
    static constexpr int kStages = 5;  // rounds 0 to 4: group stages
    static constexpr int kQuarterFinalRound = 5;
    static constexpr int kSemiFinalRound = 6;
    static constexpr int kFinalRound = 7;
    static constexpr const char* kFileName = "america.json";

    std::int32_t counter = 0;
    std::vector<std::int32_t> groupWinners = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> semifinalTeams = std::vector<std::int32_t>(4, 0);
    std::vector<std::int32_t> finalTeams = std::vector<std::int32_t>(2, 0);
    std::vector<std::int32_t> roundOneWinners = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> roundTwoWinners = std::vector<std::int32_t>(4, 0);
    IntGrid grp{{0, 1, 3, 6, 8}, {2, 4, 5, 7, 9}};
    IntGrid groupScores = MakeGrid(10, 8);

    // The cup's own career, beside the world one: where it stands (rounds 0 to 7, 8 once it is
    // over) and the player's team (a team number of the world list).
    int currentRound = 0;
    int selectedCountry = 0;
    bool continueCup = false;
    bool eliminated = false;

    void StartingGroupsSet();
    void ResetRounds();

    // The cup lives beside the save, written whole or not at all, as the world's knock-out lists do.
    std::string StateText() const;
    // A missing file leaves the cup as it is; a bad one is ignored with a log line.
    bool LoadState(const std::filesystem::path& dataFolder);
};

}  // namespace game
