#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ManagerMatchSeam;
class UiProgressBar;

// Ball possession in percent for each side.
struct Possession {
    float team1 = 0.0f;
    float team2 = 100.0f;
};

// The match statistics panel. The match and its controller raise the counts as things happen;
// the statistics button writes them, with the possession, onto the panel.
class Statistics : public engine::Component {
public:
    int t1Score = 0, t2Score = 0;
    int team1Att = 0, team2Att = 0;
    int team1OnTarget = 0, team2OnTarget = 0;
    int team1Corners = 0, team2Corners = 0;
    int team1Offsides = 0, team2Offsides = 0;
    int team1Fouls = 0, team2Fouls = 0;  // counted, never shown
    int team1YellowCards = 0, team2YellowCards = 0;
    int team1RedCards = 0, team2RedCards = 0;
    float team1BallPossession = 0.0f, team2BallPossession = 0.0f;
    engine::Ref<engine::Text> t1ScoreT, t2ScoreT;
    engine::Ref<engine::Text> t1AttT, t2AttT;
    engine::Ref<engine::Text> t1OnTargetT, t2OnTargetT;
    engine::Ref<engine::Text> t1CornersT, t2CornersT;
    engine::Ref<engine::Text> t1OffsideT, t2OffsideT;
    engine::Ref<engine::Text> t1YellowCardT, t2YellowCardT;
    engine::Ref<engine::Text> t1RedCardT, t2RedCardT;
    engine::Ref<engine::Text> t1BallPossT, t2BallPossT;
    engine::Ref<ManagerMatchSeam> managerModeMatch;
    // Team 1's share of the bar under the possession row.
    engine::Ref<UiProgressBar> possessionBar;

    // The panel filling its parent, with a row per count and the two sides' flags on top
    // (objects t1IconOnStatistic and t2IconOnStatistic, painted by the match controller).
    static Statistics* Create(engine::Transform& parent, const std::string& name = "Statistics");

    // Team 1's possession minutes over the whole minutes played; the minutes with an attack go to
    // team 2. Before the first minute team 2 has it all.
    static Possession BallPossession(int team1HasBallMinutes, float timeCount);
    // "%" and the percentage cut to a whole number, at least two digits: "%39", "%07", "%100".
    static std::string PossessionText(float percent);

    void ShowStatistic();
};

}  // namespace game
