/*
 * Replays a tournament in memory so that a screen has results to show. Ensure keeps a career
 * already at a fitting round, and otherwise has PlayTo reset the rounds and play the play-offs,
 * groups and knockouts in turn. Each phase builds on the results the one before left in the
 * manager's GsWorld and team records.
 */
#include "game/scenes/TourDemo.h"

#include "game/career/GroupStage.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/Matches.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsScriptable.h"

namespace game {

// The given round is not played, only those before it: kFirstGroupRound as the target plays the
// play-offs and stops there.
void TourDemo::PlayTo(GameManager& gm, int player, int round) {
    auto& teams = gm.career.teams;
    GsWorld& gs = *gm.gs;
    gm.selectedCountry = player;
    gs.ResetRounds();
    for (const auto& team : teams) std::fill(team->groupScores.begin(), team->groupScores.end(), 0);
    gs.RebuildGroupOppos(teams);
    Matches matches(teams);
    for (int r = 0; r < round && r < GsWorld::kFirstGroupRound; ++r) {
        matches.round = r;
        KnockoutRounds::PlayoffRound(gs, r, player, matches, teams);
    }
    for (int r = GsWorld::kFirstGroupRound; r < round && r < GsWorld::kLast16Round; ++r) {
        matches.round = r;
        GroupStage::Day day = GroupStage::DayFixtures(gs, r);
        const auto [t1, t2] = GroupStage::PlayDay(day, player, matches);
        // A negative first team means there is no result to apply here. Otherwise the player wins
        // 2-1 from either side, so the scores swap when he is the second team.
        if (t1 >= 0) {
            Matches::ApplyGroupResult(teams[static_cast<size_t>(t1)]->groupScores,
                                      teams[static_cast<size_t>(t2)]->groupScores, t1 == player ? 2 : 1,
                                      t1 == player ? 1 : 2);
        }
        gs.GroupScoresSave(teams);
    }
    // The bracket is drawn from the finished group tables, so this must run after the group loop
    // and before the knockout loop.
    if (round >= GsWorld::kLast16Round) {
        const auto list = GroupStage::Last16(gs, teams);
        gs.groupWinners.assign(list.begin(), list.end());
    }
    for (int r = GsWorld::kLast16Round; r < round && r <= GsWorld::kFinalRound; ++r) {
        matches.round = r;
        KnockoutRounds::BracketRound(gs, r, player, matches);
    }
    gm.currentRound = round;
    gm.continueTour = true;
    // Missing from groupWinners counts as elimination only from the last 16 on, since the list is
    // not filled here before that.
    gm.eliminated = KnockoutRounds::IndexOf(gs.groupWinners, player) < 0 && round >= GsWorld::kLast16Round;
}

void TourDemo::Ensure(GameManager& gm, int firstRound, int lastRound, int demoRound, int defaultTeam) {
    if (gm.continueTour && gm.currentRound >= firstRound && gm.currentRound <= lastRound) return;
    // Team 0 counts as no choice here, so it falls back to the default just as a number past the
    // list does.
    const int team = gm.selectedCountry > 0 && gm.selectedCountry < static_cast<int>(gm.career.teams.size())
                         ? gm.selectedCountry
                         : defaultTeam;
    PlayTo(gm, team, demoRound);
}

}  // namespace game
