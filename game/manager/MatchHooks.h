#pragma once

#include <string>

namespace game {

// What the simulated match asks of its screen and its timing: lines, sounds, the timeline, the
// attack display and the event shows, the phases. Every hook does nothing unless overridden, so a
// test listens only to what it checks.
class MatchHooks {
public:
    virtual ~MatchHooks() = default;

    virtual void NewTalk(const std::string& /*message*/) {}
    virtual void PlayThisSound(int /*num*/) {}
    virtual void ShowInSofaArea(bool /*isT1*/, float /*timeN*/, float /*attackV*/) {}
    // The scoreboard's minute and time bar.
    virtual void ShowTime(const std::string& /*text*/, float /*value*/) {}
    virtual void ShowPowers() {}
    virtual void ShowTired() {}
    virtual void OppoChangeSomePlayers() {}
    // The event list is rebuilt half a second after each recomputation.
    virtual void SetMainProsLater() {}
    // The attack display: two arrows, the outcome, then the match goes on.
    virtual void StartAttackShow(bool /*isTeam1*/, int /*attackValue*/, bool /*isGoal*/) {}
    // The controller's shows, by side (team 1 when isTeam1) and shooter number.
    virtual void ShowGoal(bool /*isTeam1*/, int /*shooterN*/) {}
    virtual void ShowYellowCard(bool /*isTeam1*/, int /*shooterN*/) {}
    virtual void ShowRedCard(bool /*isTeam1*/, int /*shooterN*/) {}
    virtual void ShowInjury(bool /*isTeam1*/, int /*shooterN*/) {}
    // A free kick (3 s) or penalty (5 s) is handed to the pitch after its delay.
    virtual void SetPieceAwarded(bool /*isFreekick*/) {}
    // Half time: the tactic panel, the phase overlay and the whistle.
    virtual void HalfTime() {}
    // The footballers' on-pitch flags follow the match's running state.
    virtual void MatchPlayingChanged(bool /*isPlay*/) {}
    // Regular time is over; the result is in MatchSimulation::matchResult.
    virtual void FinishMatch() {}
};

}  // namespace game
