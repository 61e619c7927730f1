/*
 * Turns the world's team list into a cup list, ranks the groups from their score rows and moves
 * teams through the knock-out lists. The steps are joined by position: Quarterfinalists returns
 * the order that kQuarterPairs expects in groupWinners, quarter-final k fills semifinalTeams entry
 * k, and semi-final k takes entries 2k and 2k + 1 and fills finalTeams entry k. The rounds must
 * therefore run in order, each reading the list the one before it wrote.
 */
#include "game/career/AmericaCup.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "game/career/GroupRanking.h"
#include "game/career/Matches.h"
#include "game/core/GsAmerica.h"
#include "game/core/TeamsScriptable.h"

namespace game {

namespace {

constexpr std::array<const char*, GsAmerica::kFinalRound + 1> kRoundNames{
    "Stage 1", "Stage 2", "Stage 3", "Stage 4", "Stage 5", "Quarter Finals", "Semi-Finals", "Final"};

// By stage: group A's two matches, group B's two, and who rests in A and in B.
struct StageTable {
    std::array<AmericaCup::Pair, 4> pairs;
    std::array<int, 2> resting;
};
// Group A is teams 0, 1, 3, 6, 8 and group B is 2, 4, 5, 7, 9. Over the five stages each team
// meets the other four of its group once and rests once, so an edit to one row must be balanced in
// the others.
constexpr std::array<StageTable, GsAmerica::kStages> kStagesTable{{
    {{{{0, 3}, {6, 1}, {2, 9}, {4, 5}}}, {8, 7}},
    {{{{3, 1}, {0, 8}, {4, 9}, {2, 7}}}, {6, 5}},
    {{{{8, 3}, {0, 6}, {9, 5}, {4, 7}}}, {1, 2}},
    {{{{1, 8}, {3, 6}, {5, 7}, {2, 4}}}, {0, 9}},
    {{{{8, 6}, {1, 0}, {2, 5}, {9, 7}}}, {3, 4}},
}};

// Quarter-final k is groupWinners entries kQuarterPairs[k]: the winners meet the other group's
// fourth, the runners-up its third.
constexpr std::array<AmericaCup::Pair, 4> kQuarterPairs{{{0, 7}, {1, 6}, {4, 3}, {5, 2}}};

void Report(int round, const char* name, const std::vector<std::int32_t>& list) {
    if (engine::Events::Enabled()) {
        engine::Events::Emit({{"event", "bracket"}, {"cup", "america"}, {"round", round}, {name, list}});
    }
}

}  // namespace

const char* AmericaCup::RoundName(int round) {
    return round >= 0 && round <= GsAmerica::kFinalRound ? kRoundNames[static_cast<size_t>(round)] : "";
}

std::vector<int> AmericaCup::Entrants(const Teams& worldTeams) {
    std::vector<int> entrants(GsAmerica::kTeams, -1);
    for (const auto& team : worldTeams) {
        if (!team || team->americaCupNum < 0) continue;
        // A place beyond the last one or taken twice voids the whole list, so the caller gets
        // either a full set or nothing.
        if (team->americaCupNum >= GsAmerica::kTeams ||
            entrants[static_cast<size_t>(team->americaCupNum)] >= 0)
            return {};
        entrants[static_cast<size_t>(team->americaCupNum)] = team->teamNum;
    }
    // A -1 still here is a place that no team claimed.
    if (std::find(entrants.begin(), entrants.end(), -1) != entrants.end()) return {};
    return entrants;
}

AmericaCup::Teams AmericaCup::CupTeams(const Teams& worldTeams, const std::vector<int>& entrants) {
    Teams cup;
    for (size_t i = 0; i < entrants.size(); ++i) {
        const int world = entrants[i];
        // The entrants' world numbers are used as indices into worldTeams. One bad number or null
        // record gives an empty list instead of a shorter one, which would shift the cup numbers
        // of the teams after it.
        if (world < 0 || world >= static_cast<int>(worldTeams.size()) ||
            !worldTeams[static_cast<size_t>(world)])
            return {};
        auto copy = std::make_shared<TeamsScriptable>(*worldTeams[static_cast<size_t>(world)]);
        // The copy's number becomes its index in the cup list, which RankGroup relies on to find a
        // team's row.
        copy->teamNum = static_cast<int>(i);
        std::fill(copy->groupScores.begin(), copy->groupScores.end(), 0);
        cup.push_back(std::move(copy));
    }
    return cup;
}

std::array<AmericaCup::Pair, 4> AmericaCup::StagePairs(int stage) {
    if (stage < 0 || stage >= GsAmerica::kStages) return {};
    return kStagesTable[static_cast<size_t>(stage)].pairs;
}

int AmericaCup::Resting(int stage, int group) {
    // -1 is no team's number, so it stands for a stage or group out of range.
    if (stage < 0 || stage >= GsAmerica::kStages || group < 0 || group > 1) return -1;
    return kStagesTable[static_cast<size_t>(stage)].resting[static_cast<size_t>(group)];
}

std::array<int, 5> AmericaCup::RankGroup(const GsAmerica& cup, int group, const Teams& cupTeams) {
    std::array<int, 5> ranked{};
    // An unknown group gives five zeros, and 0 is also a team number, so the result alone does not
    // show the failure.
    if (group < 0 || group >= static_cast<int>(cup.grp.size())) return ranked;
    const auto& row = cup.grp[static_cast<size_t>(group)];
    std::copy_n(row.begin(), std::min<size_t>(row.size(), 5), ranked.begin());
    // Static because the lambda returns a reference, which must outlive the call; a team without a
    // record is ranked by this empty row.
    static const std::vector<int> none;
    const auto rowOf = [&cupTeams](int team) -> const std::vector<int>& {
        return team >= 0 && team < static_cast<int>(cupTeams.size()) && cupTeams[static_cast<size_t>(team)]
                   ? cupTeams[static_cast<size_t>(team)]->groupScores
                   : none;
    };
    // Stable: a team moves up only past one it is strictly ahead of.
    std::stable_sort(ranked.begin(), ranked.end(), [&rowOf](int x, int y) {
        // The rule is asked both ways round, so two rows that each count as ahead of the other are
        // level and keep their order.
        return GroupRanking::IsAhead(rowOf(x), rowOf(y)) && !GroupRanking::IsAhead(rowOf(y), rowOf(x));
    });
    return ranked;
}

std::array<int, 8> AmericaCup::Quarterfinalists(const GsAmerica& cup, const Teams& cupTeams) {
    std::array<int, 8> list{};
    for (int group = 0; group < 2; ++group) {
        const auto ranked = RankGroup(cup, group, cupTeams);
        // Group A fills entries 0 to 3 and group B entries 4 to 7; the fifth team of each is
        // dropped.
        std::copy_n(ranked.begin(), 4, list.begin() + 4 * group);
    }
    return list;
}

std::pair<int, int> AmericaCup::PlayerMatch(const GsAmerica& cup, int round, int player) {
    if (round == GsAmerica::kQuarterFinalRound) {
        for (int k = 0; k < 4; ++k) {
            const auto [a, b] = kQuarterPairs[static_cast<size_t>(k)];
            const int ta = cup.groupWinners[static_cast<size_t>(a)],
                      tb = cup.groupWinners[static_cast<size_t>(b)];
            if (ta == player) return {k, tb};
            if (tb == player) return {k, ta};
        }
    } else if (round == GsAmerica::kSemiFinalRound) {
        // Neighbours in the list play each other: a player at index 3 is in match 1, against index
        // 2.
        const int at = KnockoutRounds::IndexOf(cup.semifinalTeams, player);
        if (at >= 0) return {at / 2, KnockoutRounds::Partner(cup.semifinalTeams, player)};
    } else if (round == GsAmerica::kFinalRound) {
        const int at = KnockoutRounds::IndexOf(cup.finalTeams, player);
        // The final has two entries, so 1 - at is the other one.
        if (at >= 0) return {0, cup.finalTeams[static_cast<size_t>(1 - at)]};
    }
    return {-1, -1};
}

// Plays out the matches the player is not in, puts the player's team straight into the next list
// and returns the match day still to be played. The player's place is thus written before the
// result is known, and a defeat is not handled here. The next list is written by index, so it must
// already have four entries for the quarter-finals and two for the semi-finals.
RoundOutcome AmericaCup::KnockoutRound(GsAmerica& cup, int round, int player, Matches& matches) {
    const auto [matchNum, opponent] = PlayerMatch(cup, round, player);
    if (round == GsAmerica::kQuarterFinalRound) {
        for (int k = 0; k < 4; ++k) {
            // With the player out of the cup matchNum is -1, which equals no k, so all four
            // matches are decided here.
            if (k == matchNum) continue;
            const auto [a, b] = kQuarterPairs[static_cast<size_t>(k)];
            cup.semifinalTeams[static_cast<size_t>(k)] = matches.AiMatch(
                cup.groupWinners[static_cast<size_t>(a)], cup.groupWinners[static_cast<size_t>(b)]);
        }
        if (matchNum >= 0) {
            cup.roundOneWhichMatch = matchNum;
            cup.semifinalTeams[static_cast<size_t>(matchNum)] = player;
        }
        Report(round, "semifinalTeams", cup.semifinalTeams);
    } else if (round == GsAmerica::kSemiFinalRound) {
        for (int k = 0; k < 2; ++k) {
            if (k == matchNum) continue;
            // Semi-final 0 is between the winners of quarter-finals 0 and 1, semi-final 1 between
            // those of 2 and 3.
            cup.finalTeams[static_cast<size_t>(k)] =
                matches.AiMatch(cup.semifinalTeams[static_cast<size_t>(2 * k)],
                                cup.semifinalTeams[static_cast<size_t>(2 * k + 1)]);
        }
        if (matchNum >= 0) {
            cup.finalMatchNum = matchNum;
            cup.finalTeams[static_cast<size_t>(matchNum)] = player;
        }
        Report(round, "finalTeams", cup.finalTeams);
    } else if (round != GsAmerica::kFinalRound) {
        return {};
    }
    // Without the player there is no match day to return. For the final this also means that no
    // winner is decided here.
    if (matchNum < 0) return {};
    return {RoundOutcome::Kind::MatchDay, player, opponent};
}

void AmericaCup::SaveRows(GsAmerica& cup, const Teams& cupTeams) {
    // Stops at the shorter of the two lists; a null team leaves its saved row as it was.
    for (size_t i = 0; i < cupTeams.size() && i < cup.groupScores.size(); ++i) {
        if (!cupTeams[i]) continue;
        cup.groupScores[i].assign(cupTeams[i]->groupScores.begin(), cupTeams[i]->groupScores.end());
    }
}

void AmericaCup::LoadRows(const GsAmerica& cup, const Teams& cupTeams) {
    for (size_t i = 0; i < cupTeams.size() && i < cup.groupScores.size(); ++i) {
        if (!cupTeams[i]) continue;
        cupTeams[i]->groupScores.assign(cup.groupScores[i].begin(), cup.groupScores[i].end());
        // Saved rows may differ in length: a short one is filled up with zeros and a long one is
        // cut, so each loaded row has the full set of columns.
        cupTeams[i]->groupScores.resize(TeamsScriptable::kGroupScoreColumns, 0);
    }
}

}  // namespace game
