#pragma once

namespace engine {
class Transform;
}

namespace game {

class AmericaCupSc;
class GsAmerica;
class TeamsList;

// The America cup's pages on one canvas: the team choice (its two groups of five), the group
// tables over the stage's fixtures, and the bracket; the match-day panel and the cup's end on a
// canvas above.
class AmericaCupLayout {
public:
    // Built inactive; `teams` is the cup's own list, filled.
    static AmericaCupSc* Build(engine::Transform& root, bool tablet, TeamsList& teams, GsAmerica& gs);
};

}  // namespace game
