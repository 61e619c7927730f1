#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class MatchScript;
class TeamController;
class TeamsScriptable;

// The screen before a shoot-out: the player's takers in kicking order; tapping two rows swaps them.
class MatchAwake : public engine::Component {
public:
    int selectionNum = -1;
    int prevSelectionNum = -1;
    engine::Ref<TeamController> team1Cont;
    std::vector<engine::Ref<engine::Image>> selection;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Text>> nameTeam1;
    std::vector<engine::Ref<engine::Text>> overallTeam1;
    std::vector<engine::Ref<engine::Text>> numTeam1;
    engine::Ref<engine::Text> team1Name;
    engine::Ref<engine::Image> team1Icon;
    // The ready button starts the first kick, once.
    engine::Ref<MatchScript> matchScript;
    bool matchAwaked = false;

    void SetSelections(TeamController* team1C, const TeamsScriptable* t1);
    void SelectShooter(int num);
    void CloseAllSelections();
    void StartAwakeMatch();

private:
    static void SwapText(std::vector<engine::Ref<engine::Text>>& texts, int a, int b);
};

}  // namespace game
