#pragma once

#include "engine/core/Component.h"

namespace game {

class TeamController;

// The free-kick mode as the play scene's director starts it: the director spawns the mode's
// template and sets the kick up through this, without knowing the mode's classes.
class FreekickSetPiece : public engine::Component {
public:
    // Builds one kick for the two squads; isPlayerUsing: the player's side takes it.
    virtual void InitFreekick(TeamController* playerTeam, TeamController* oppoTeam, bool isPlayerUsing) = 0;
    // The spot the kick is taken from, and how many men stand in the wall.
    virtual int ShootPoint() const = 0;
    virtual int WallSize() const = 0;
};

}  // namespace game
