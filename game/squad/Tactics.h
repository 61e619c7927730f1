#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/squad/PendingChanges.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Formation;
class LineupMatch;
class TacticPlayerButton;
class TeamController;
class TempoSlider;

// The tactic panel: the pitch with the eleven in the formation's shape and the bench of seven,
// formation and playing-style buttons, the tempo slider and the panel's line-up list.
//
// In the hub (loadoutTactic) every change is free and the choices are saved on closing. In the
// match the panel holds its changes once the match has kicked off: starter/substitute swaps are
// recorded as pending substitutions (cancelled out when reversed) and made in order, outfield
// pairs first and then the keeper, when the panel closes.
//
// For the match: Open() when the tactic button is pressed (it calls SetTacticOpen(true) on the
// match), and the panel's close button calls TacticExitButton(), which ends in ContinueMatch().
// The substitutions it makes reach the match through LineupMatch::ShowSub. Stays active itself;
// what it shows and hides is panelO.
class Tactics : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> firstElevenButtons;  // the pitch buttons 0-10
    std::vector<engine::Ref<TacticPlayerButton>> tacticPlayerButtons;   // all 18, by number
    engine::Ref<TeamController> teamController;
    engine::Ref<LineupMatch> managerModeCont;  // absent in the hub
    bool holdChanges = false;
    PendingChanges pending;
    engine::Ref<Formation> formation;
    bool loadoutTactic = false;
    engine::Ref<TempoSlider> tempoSlider;
    float tempTempoValueForMatch = 0.0f;

    engine::Ref<engine::GameObject> panelO;  // the panel as shown
    engine::Ref<engine::Text> currentLineUpT, currentPlStyleT;
    std::vector<engine::Ref<engine::Button>> formationButtons;  // formations 1 to 8
    std::vector<engine::Ref<engine::Button>> styleButtons;      // playing styles 1 to 5
    // The hub's part when the panel closes (back to the hub's screen).
    std::function<void()> onClosed;

    static std::string PlayingStyleText(int playingStyle);

    void Open();
    bool IsOpen() const;
    // The panel's switch out of match mode (called with false): the hub allows changes and
    // re-places the board; in a kicked-off match it starts holding changes. true does nothing.
    void HoldSwitch(bool isActive);
    void LineupButtonSorting(TeamController& teamC);
    void SetDraggableButtonsInfos();
    void ChangeTacticButtons(int b1Nu, int b2Nu, bool areKeepers);
    void TacticExitButton();
    void DisableHoldChanges();
    void DisableTacticButtonsFromMainScreenChanges(int exited, int entered);
    void ReachedSubLimit();
    // 0 yellow card, 1 red card, 2 injury on button playN.
    void ShowCardInjuryToPlayer(int cardN, int playN);
    // The formation (1 to 8) and playing-style (1 to 5) buttons: the match's own handling when
    // in a match, the hub's otherwise.
    void LineUpChange(int liN);
    void PlayingStyleChange(int plN);

    TacticPlayerButton* Button(int num) const;
    bool HasChangeMark(int button) const;

private:
    void ShowChangeMarks();
    void ShowLabels();
};

}  // namespace game
