#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/nrbf/NrbfDateTime.h"
#include "engine/nrbf/NrbfGraph.h"

namespace game {

// The save record: everything the career keeps between runs, in the order it is stored.
// The file is one object graph of class "PlayerData" with these 46 members; the member list
// is the whole contract, there is no version number.
class PlayerData {
public:
    using Grid = std::vector<std::vector<std::int32_t>>;  // [row][column], rectangular

    static constexpr const char* kClassName = "PlayerData";
    static constexpr const char* kLibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Sizes as a fresh record has them; saving replaces most arrays with the live ones.
    PlayerData();

    std::int32_t currentRound = 0;
    std::int32_t selectedCountry = 0;
    std::int32_t exp = 0;
    std::int32_t cash = 0;
    std::int32_t gem = 0;
    std::int32_t level = 0;
    std::int32_t motUpLvl = 0;
    std::int32_t motCostLvl = 0;
    std::int32_t motDownLvl = 0;
    std::int32_t tirUpLvl = 0;
    std::int32_t tirCostLvl = 0;
    std::int32_t tirDownLvl = 0;
    std::int32_t roundOneWhichMatch = 0;
    std::int32_t roundTwoWhichMatch = 0;
    std::int32_t finalMatchNum = 0;
    float motivation = 0.0f;
    float tired = 0.0f;
    bool continueTour = false;
    bool hak1 = false;
    bool hak2 = false;
    bool championed = false;
    bool isRated = false;
    bool roundOnePassed = false;
    bool roundTwoPassed = false;
    bool tutoDone = false;
    bool managerTutoDone = false;
    bool loadoutTutoDone = false;
    engine::NrbfDateTime saveDate1;
    engine::NrbfDateTime saveDate2;
    std::vector<bool> buyedFlags;
    std::int32_t roundOneWinner = 0;
    std::int32_t roundTwoWinner = 0;
    std::vector<std::int32_t> playoffWinners;  // a fresh record has none; read as empty when absent
    std::vector<std::int32_t> groupTeamsSort;  // never carried: always saved as 24 zeros
    std::vector<std::int32_t> groupWinners;
    std::vector<std::int32_t> finalTeams;
    Grid champions;
    Grid groupScores;
    Grid grp;
    float tempoValue = 0.0f;
    std::int32_t formationSortNum = 0;
    std::int32_t playingStyleNum = 0;
    std::vector<std::int32_t> shirtNumFormationSort;
    std::int32_t keeper1ShirtNum = 0;
    std::int32_t keeper2ShirtNum = 0;
    std::int32_t playedMatchNum = 0;

    // Throws engine::NrbfError when a grid is not rectangular.
    engine::NrbfGraph ToGraph() const;
    // Throws engine::NrbfError naming the member when the graph is not a PlayerData record.
    static PlayerData FromGraph(const engine::NrbfGraph& graph);

    std::vector<std::uint8_t> Serialize() const;
    // Throws engine::NrbfError for bytes that are not a readable record.
    static PlayerData Deserialize(std::span<const std::uint8_t> bytes);

    bool operator==(const PlayerData&) const = default;
};

}  // namespace game
