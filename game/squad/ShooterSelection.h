#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class LineupMatch;
class TeamController;

// The set-piece taker panel: a penalty tab (the ten outfield starters and the keeper in goal,
// with their penalty skill) and a free-kick tab (the ten starters with power and accuracy and
// their over-the-wall and outside-of-the-foot marks). A tap on a row makes that footballer the
// taker, unless he is injured or sent off. The choice is the squad's penaltyUserNum and
// freekickUserNum, which the penalty and free-kick modes read when the match hands them a set piece.
class ShooterSelection : public engine::Component {
public:
    static constexpr int kPenaltyRows = 11;  // row 10 is the keeper in goal
    static constexpr int kFreekickRows = 10;

    engine::Ref<engine::GameObject> penaltyList, freekickList;
    engine::Ref<engine::Image> penaltyTabButton, freekickTabButton;
    engine::Ref<engine::GameObject> penaltyTabSelected, freekickTabSelected;
    int selectedTabNum = 0;  // 0 penalties, 1 free kicks
    engine::Vector4 selectedTabColor{0.16f, 0.45f, 0.85f, 1.0f};
    engine::Vector4 notSelectedTabColor{0.12f, 0.19f, 0.33f, 1.0f};
    std::vector<engine::Ref<engine::Text>> penaltListNames;  // sic: the penalty rows' names
    std::vector<engine::Ref<engine::Text>> penaltyListOveralls;
    std::vector<engine::Ref<engine::GameObject>> penaltyCheckBoxes;
    std::vector<engine::Ref<engine::Text>> freekickListName;
    std::vector<engine::Ref<engine::Text>> freekickListPower;
    std::vector<engine::Ref<engine::Text>> freekickListAc;
    std::vector<engine::Ref<engine::GameObject>> freekickListWall;
    std::vector<engine::Ref<engine::GameObject>> freekickListTrivela;
    std::vector<engine::Ref<engine::GameObject>> freekickCheckBoxes;
    engine::Ref<TeamController> playerTeam;
    engine::Ref<LineupMatch> managerModeCont;

    static inline const char* kNotAvailable = "This player not available at this time";

    // Opening the panel: every check mark hidden, then the tab that was open last.
    void PanelActivated(bool isActive);
    void PenaltyTabButton();
    void FreekickTabButton();
    void FindTeamController(TeamController& t);
    void PenaltySelectorCheckBox(int buttonN);
    void FreekickSelectorCheckBox(int buttonN);

private:
    void ShowTab(int tab);
    void Choose(int buttonN, bool penalty);
};

}  // namespace game
