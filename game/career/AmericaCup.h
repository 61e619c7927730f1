#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "game/career/KnockoutRounds.h"

namespace game {

class GsAmerica;
class Matches;
class TeamsScriptable;

// The America cup's rules: its ten entrants, the five group stages with one team of each group
// resting, the top four of each group into the quarter-finals, and the bracket to the final.
// Team numbers are the cup's own (0 to 9); the entrants list turns them into the world's.
class AmericaCup {
public:
    using Teams = std::vector<std::shared_ptr<TeamsScriptable>>;
    using Pair = std::array<int, 2>;

    // The round's name: "Stage 1" to "Stage 5", then the knock-out rounds; empty once it is over.
    static const char* RoundName(int round);
    // The world team numbers of the cup's ten teams, by the places the team records mark; empty
    // unless every place 0 to 9 is taken exactly once.
    static std::vector<int> Entrants(const Teams& worldTeams);
    // The cup's own team list: copies of the entrants' records numbered 0 to 9, with rows of
    // their own, so the cup's tables never touch the world's.
    static Teams CupTeams(const Teams& worldTeams, const std::vector<int>& entrants);

    // A stage's four matches: group A's two, then group B's.
    static std::array<Pair, 4> StagePairs(int stage);
    // The team of `group` that rests at `stage`.
    static int Resting(int stage, int group);
    // A group's five teams, best first, by the world groups' rule; level teams keep group order.
    static std::array<int, 5> RankGroup(const GsAmerica& cup, int group, const Teams& cupTeams);
    // The eight quarter-finalists: group A's top four, then group B's.
    static std::array<int, 8> Quarterfinalists(const GsAmerica& cup, const Teams& cupTeams);

    // The player's match and opponent in a knock-out round, from the lists; -1 when not in it.
    static std::pair<int, int> PlayerMatch(const GsAmerica& cup, int round, int player);
    // Rounds 5 to 7: the other matches decided, the player's team written into the next list.
    static RoundOutcome KnockoutRound(GsAmerica& cup, int round, int player, Matches& matches);

    // The cup's rows into its record, and back.
    static void SaveRows(GsAmerica& cup, const Teams& cupTeams);
    static void LoadRows(const GsAmerica& cup, const Teams& cupTeams);
};

}  // namespace game
