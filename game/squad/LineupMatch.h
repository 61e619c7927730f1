#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class TeamController;

// What the line-up lists and the tactic panel need of the manager-mode match they sit in. The
// match controller (ManagerModeCont) implements it; in the hub there is none, and every change is
// free.
//
// How a match uses the pieces of this folder:
//  - Lists: Formation::SetStartFormation(team) on each list; pair the two player lists with
//    PlayerFormationTacticFinder; set managerModeCont to this match on all three; the opponent list
//    gets opponentAI on its entries (OpponentAI::InitTeamCont). Formation::ShowTired() each minute,
//    Formation::CardShowed(slot, card) after a card or injury.
//  - Tactic panel: Tactics::Open() shows it and calls SetTacticOpen(true) here, so the match can
//    stop its clock (OpenTactics); the panel's close button (Tactics::TacticExitButton) hands the
//    tempo over, calls SetTacticOpen(false), makes the pending substitutions in order and ends in
//    ContinueMatch().
//  - Each substitution made (at once on the main list after kick-off, or on closing the panel)
//    arrives in ShowSub with the squad, the footballer coming on and the one going off, and the
//    side's count so far; the events log already has its mm_sub line.
//  - Strength: CalculateTeamPowersAndProbabilities() is called after every change of who plays
//    where; a footballer's overall is by then the strength of the position he plays.
class LineupMatch : public engine::Component {
public:
    // Set at kick-off; cleared while the tactic panel holds changes.
    virtual bool MatchStarted() const = 0;
    virtual void SetMatchStarted(bool started) = 0;
    // A substitution was made: entPl comes on, extPl goes off; count is the side's substitutions
    // so far, this one included.
    virtual void ShowSub(const TeamController& whichT, const std::string& entPl, const std::string& extPl,
                         int count) = 0;
    virtual void CalculateTeamPowersAndProbabilities() = 0;
    // The tempo the simulation plays now, and a new one from the panel.
    virtual float CurrentTempo() const = 0;
    virtual void ChangeTempoValue(float val) = 0;
    // The panel's formation and playing-style buttons (1 to 8, 1 to 5).
    virtual void LineUpChange(int liN) = 0;
    virtual void PlayingStyleChange(int plN) = 0;
    // The tactic panel is open (the match waits) or closed.
    virtual void SetTacticOpen(bool open) = 0;
    // The panel closed with its changes made: the match may resume.
    virtual void ContinueMatch() = 0;
    // The final whistle has gone: the opponent makes no more changes.
    virtual bool MatchOver() const { return false; }
    // The match's second tutorial panel, shown on the first close while the tutorial is not done.
    virtual void ShowManagerTuto2() {}
};

}  // namespace game
