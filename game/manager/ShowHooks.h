#pragma once

#include <string>

namespace game {

// What the event shows ask of the match screen: overlays, marks on the line-up lists, the tactic
// panel, the opponent's substitute. Every hook does nothing unless overridden.
class ShowHooks {
public:
    virtual ~ShowHooks() = default;

    virtual void NewTalk(const std::string& /*message*/) {}
    virtual void PlayThisSound(int /*num*/) {}
    virtual void ShowIconOnSofa(float /*timeN*/, int /*iconN*/) {}
    // The event overlay: 0 goal, 1 yellow, 2 red, 3 injury, with the side's flag and a name.
    virtual void ShowAnEvent(int /*eventNum*/, bool /*isTeam1*/, const std::string& /*footballN*/) {}
    // Tactics.ShowCardInjuryToPlayer: 0 yellow, 1 red, 2 injury; playN is the shooter number + 1.
    virtual void ShowCardInjuryToPlayer(int /*cardN*/, int /*playN*/) {}
    // Formation.CardShowed on the side's lists.
    virtual void CardShowed(bool /*isPlayerSide*/, int /*shtN*/) {}
    virtual void ShowScore() {}
    // The event show's timing: wait, show the panel, then call MatchShows::EndEventShow.
    virtual void StartEventShow() {}
    // The substitution overlay and its timing, ending in MatchShows::EndSubShow.
    virtual void StartSubShow(bool /*isTeam1*/, const std::string& /*entPl*/, const std::string& /*extPl*/) {}
    virtual void OpenTactics() {}
    virtual void SubThisPlayer(int /*shooterN*/) {}
    virtual void CalculateTeamPowersAndProbabilities() {}
};

}  // namespace game
