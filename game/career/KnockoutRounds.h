#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class GsWorld;
class Matches;
class TeamsScriptable;

// What a knock-out round's OK button leads to: the player's match-day panel, a skipped round
// (the player's team is not in it), or nothing to do at this round.
struct RoundOutcome {
    enum class Kind { Nothing, MatchDay, Skip };
    Kind kind = Kind::Nothing;
    int team1 = 0;  // the match-day panel's two teams, in the panel's order
    int team2 = 0;
};

// The world tournament's one-off rounds: the five play-off matches and the bracket from the
// Last 16 to the final. The matches without the player are decided at once; the player's team is
// written into the next list before its match is played.
class KnockoutRounds {
public:
    using Teams = std::vector<std::shared_ptr<TeamsScriptable>>;

    // A team's opponent in a list of pairs (entries 2k and 2k + 1), or -1 when it is not there.
    static int Partner(const std::vector<std::int32_t>& list, int team);
    static int IndexOf(const std::vector<std::int32_t>& list, int team);

    // Play-off round 0 to 4; a qualifier of rounds 1, 2 and 4 takes its group slot at once.
    static RoundOutcome PlayoffRound(GsWorld& gs, int currentRound, int playerTeam, Matches& matches,
                                     const Teams& teams);
    // Rounds 8 (Last 16) to 11 (final).
    static RoundOutcome BracketRound(GsWorld& gs, int currentRound, int playerTeam, Matches& matches);
};

}  // namespace game
