/*
 * Advances the play-offs and the knock-out bracket by one round per call, working directly on the
 * lists in GsWorld. Matches without the player go to Matches::AiMatch and their winners into the
 * next list, while the player's team is entered there as if it had won. The RoundOutcome returned
 * then tells the caller which match to show, if any. Each round reads what the round before wrote,
 * so rounds must be run in order.
 */
#include "game/career/KnockoutRounds.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "game/career/Matches.h"
#include "game/core/GsWorld.h"

namespace game {

namespace {

RoundOutcome MatchDay(int team1, int team2) {
    return {RoundOutcome::Kind::MatchDay, team1, team2};
}

// Pair k of `from` decided into entry k of `into`, except the player's pair, whose index is kept.
// Returns the player's pair, or -1 when the player's team is not in the list.
int DecidePairs(const std::vector<std::int32_t>& from, std::vector<std::int32_t>& into, int playerTeam,
                Matches& matches) {
    int playerPair = -1;
    // Stops at the shorter of the two lists: 16 teams into 8 entries decides pairs 0 to 7. `into`
    // must already have its full length, since an empty one decides nothing.
    for (size_t k = 0; k < into.size() && 2 * k + 1 < from.size(); ++k) {
        if (from[2 * k] == playerTeam || from[2 * k + 1] == playerTeam) {
            // The entry in `into` keeps its old value here; the caller writes the player's team
            // over it.
            playerPair = static_cast<int>(k);
            continue;
        }
        into[k] = matches.AiMatch(from[2 * k], from[2 * k + 1]);
    }
    return playerPair;
}

// The list's name serves as the event key, so each round's teams appear under their own field.
void Report(int round, const char* name, const std::vector<std::int32_t>& list) {
    engine::Events::Emit({{"event", "bracket"}, {"round", round}, {name, list}});
}

}  // namespace

int KnockoutRounds::IndexOf(const std::vector<std::int32_t>& list, int team) {
    const auto it = std::find(list.begin(), list.end(), team);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Pairs start at even entries, so entry 4 meets entry 5 and entry 5 meets entry 4. A last even
// entry with nobody after it gives -1.
int KnockoutRounds::Partner(const std::vector<std::int32_t>& list, int team) {
    const int i = IndexOf(list, team);
    if (i < 0) return -1;
    const int partner = i % 2 ? i - 1 : i + 1;
    return partner < static_cast<int>(list.size()) ? list[static_cast<size_t>(partner)] : -1;
}

RoundOutcome KnockoutRounds::PlayoffRound(GsWorld& gs, int currentRound, int playerTeam, Matches& matches,
                                          const Teams& teams) {
    // Besides ending the call for other rounds, this keeps the qualifier index below valid, as the
    // final branch then sees only rounds 1, 2 and 4.
    if (currentRound < 0 || currentRound > 4) return {};
    const auto [a, b] = gs.PlayoffMatch(currentRound);
    const bool playerIn = playerTeam == a || playerTeam == b;
    const int winner = playerIn ? playerTeam : matches.AiMatch(a, b);
    // The qualifier of rounds 1, 2 and 4 goes into playoffWinners 0, 1 and 2 and takes its slot.
    const int qualifier = currentRound == 1 ? 0 : currentRound == 2 ? 1 : currentRound == 4 ? 2 : -1;
    // Rounds 0 and 3 only store their winner for later and fill no group slot; their qualifier
    // stays -1 and is not used as an index.
    if (currentRound == 0) {
        gs.roundOneWinner = winner;
    } else if (currentRound == 3) {
        gs.roundTwoWinner = winner;
    } else {
        gs.playoffWinners[static_cast<size_t>(qualifier)] = winner;
        const GsWorld::GroupSlot slot = GsWorld::kPlayoffSlots[static_cast<size_t>(qualifier)];
        gs.FillPlayoffSlot(slot.row, slot.slot, winner, teams);
    }
    if (engine::Events::Enabled()) {
        if (qualifier < 0) {
            engine::Events::Emit({{"event", "bracket"},
                                  {"round", currentRound},
                                  {currentRound == 0 ? "roundOneWinner" : "roundTwoWinner", winner}});
        } else {
            Report(currentRound, "playoffWinners", gs.playoffWinners);
        }
    }
    // Skip still carries the pair, so the caller knows which match was decided without the player.
    if (!playerIn) return {RoundOutcome::Kind::Skip, a, b};
    // The qualifying rounds 1 and 4 show the waiting team first.
    return currentRound == 1 || currentRound == 4 ? MatchDay(b, a) : MatchDay(a, b);
}

// The Last 16 and the quarter-finals share one path and differ only in their lists and in the
// field that keeps the player's pair. The semi-final is handled apart because finalMatchNum must
// also record which finalist entry is the player's.
RoundOutcome KnockoutRounds::BracketRound(GsWorld& gs, int currentRound, int playerTeam, Matches& matches) {
    switch (currentRound) {
        case GsWorld::kLast16Round:
        case GsWorld::kQuarterFinalRound: {
            const bool last16 = currentRound == GsWorld::kLast16Round;
            const std::vector<std::int32_t>& from = last16 ? gs.groupWinners : gs.quarterFinals;
            std::vector<std::int32_t>& into = last16 ? gs.quarterFinals : gs.semifinalTeams;
            // A player at entry 5 of groupWinners is in pair 2, so quarterFinals[2] becomes the
            // player's team and the opponent is entry 4.
            const int pair = DecidePairs(from, into, playerTeam, matches);
            // A player's team that is not in the round (it is out) has no match to play here.
            if (pair >= 0) {
                (last16 ? gs.roundOneWhichMatch : gs.roundTwoWhichMatch) = pair;
                into[static_cast<size_t>(pair)] = playerTeam;
            }
            if (engine::Events::Enabled())
                Report(currentRound, last16 ? "quarterFinals" : "semifinalTeams", into);
            // Returned only after the whole round has been decided and reported, so the bracket
            // moves on without the player.
            if (pair < 0) return {};
            return MatchDay(playerTeam, Partner(from, playerTeam));
        }
        case GsWorld::kSemiFinalRound: {
            // Entries are used by fixed index from here on, so semifinalTeams needs four entries
            // and finalTeams two.
            const int at = IndexOf(gs.semifinalTeams, playerTeam);
            if (at < 0) {
                gs.finalTeams[0] = matches.AiMatch(gs.semifinalTeams[0], gs.semifinalTeams[1]);
                gs.finalTeams[1] = matches.AiMatch(gs.semifinalTeams[2], gs.semifinalTeams[3]);
                if (engine::Events::Enabled()) Report(currentRound, "finalTeams", gs.finalTeams);
                return {};
            }
            // Entries 0 and 1 feed finalist 0, entries 2 and 3 finalist 1; only the other
            // semi-final is decided here. A player at entry 3 gets finalMatchNum 1, meets entry 2,
            // and finalTeams[0] comes from entries 0 and 1.
            if (at < 2) {
                gs.finalTeams[1] = matches.AiMatch(gs.semifinalTeams[2], gs.semifinalTeams[3]);
                gs.finalMatchNum = 0;
            } else {
                gs.finalTeams[0] = matches.AiMatch(gs.semifinalTeams[0], gs.semifinalTeams[1]);
                gs.finalMatchNum = 1;
            }
            gs.finalTeams[static_cast<size_t>(gs.finalMatchNum)] = playerTeam;
            if (engine::Events::Enabled()) Report(currentRound, "finalTeams", gs.finalTeams);
            return MatchDay(playerTeam, Partner(gs.semifinalTeams, playerTeam));
        }
        case GsWorld::kFinalRound:
            // No match is left to decide, so the final only hands over the two stored finalists in
            // their order.
            return MatchDay(gs.finalTeams[0], gs.finalTeams[1]);
        default:
            return {};
    }
}

}  // namespace game
