/*
 * Passes the requests of the line-up lists and the tactic panel on to the match controller, one
 * call for one call, and keeps no state of its own. Without a controller, commands do nothing and
 * queries give a neutral answer: not started, not over, tempo zero. A caller therefore can't tell
 * a missing match from one that has not begun.
 */
#include "game/manager/ManagerModeLineups.h"

#include "game/manager/ManagerModeCont.h"
#include "game/manager/ManagerModeMatch.h"

namespace game {

bool ManagerModeLineups::MatchStarted() const {
    return managerModeCont && managerModeCont->started;
}

void ManagerModeLineups::SetMatchStarted(bool started) {
    if (managerModeCont) managerModeCont->started = started;
}

void ManagerModeLineups::ShowSub(const TeamController& whichT, const std::string& entPl,
                                 const std::string& extPl, int /*count*/) {
    // The controller takes the squad by pointer, so the address of the caller's object is passed
    // on. The count is dropped because ShowSub there has no use for it.
    if (managerModeCont) managerModeCont->ShowSub(&whichT, entPl, extPl);
}

void ManagerModeLineups::CalculateTeamPowersAndProbabilities() {
    if (managerModeCont) managerModeCont->CalculateTeamPowersAndProbabilities();
}

float ManagerModeLineups::CurrentTempo() const {
    // Two links can be missing, the controller or its match, and State() itself is null before the
    // simulation exists. Each of the three cases ends in 0.
    const MatchState* s = managerModeCont && managerModeCont->managerModeMatch
                              ? managerModeCont->managerModeMatch->State()
                              : nullptr;
    return s ? s->tempoValue : 0.0f;
}

void ManagerModeLineups::ChangeTempoValue(float val) {
    if (managerModeCont) managerModeCont->ChangeTempoValue(val);
}

void ManagerModeLineups::LineUpChange(int liN) {
    if (managerModeCont) managerModeCont->LineUpChange(liN);
}

void ManagerModeLineups::PlayingStyleChange(int plN) {
    if (managerModeCont) managerModeCont->PlayingStyleChange(plN);
}

void ManagerModeLineups::SetTacticOpen(bool open) {
    if (managerModeCont) managerModeCont->SetTacticOpen(open);
}

void ManagerModeLineups::ContinueMatch() {
    if (managerModeCont) managerModeCont->ContinueMatch();
}

bool ManagerModeLineups::MatchOver() const {
    return managerModeCont && managerModeCont->matchFinish;
}

void ManagerModeLineups::ShowManagerTuto2() {
    if (managerModeCont) managerModeCont->ShowManagerTuto2();
}

}  // namespace game
