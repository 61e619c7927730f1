#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace game {

class TeamController;
class TeamsScriptable;

// Where the play scene's director meets the manager-mode match screen: it sets the screen up,
// pauses it for a set piece and hands the set piece's result back. The match controller
// (ManagerModeCont) is the only implementation, so the director needs no manager-mode header.
class ManagedMatch : public engine::Component {
public:
    virtual void InitManagerModeController(TeamController* te1, TeamController* te2,
                                           std::shared_ptr<TeamsScriptable> t1Sc,
                                           std::shared_ptr<TeamsScriptable> t2Sc, bool isPTe1) = 0;
    virtual void StopGame(bool resetManagerModeButtons) = 0;
    virtual void PlayButton() = 0;
    virtual void CloseAttackArrows() = 0;
    virtual void ShowGoalFromPlay(bool isFreekick) = 0;
    virtual void MissPenaltyTalk() = 0;
    virtual void MissFreekickTalk() = 0;
    // No event show holds the screen any more (the director stops the match for a set piece).
    virtual void ClearScoreboardShowing() = 0;
};

}  // namespace game
