#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "game/pitch/ShootoutRule.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MatchScript;

// The shoot-out table: two rows of five icons (one layout for each side kicking first), the score
// texts, and the decision of when the shoot-out is over. team1 is always the player's side.
class ScoreManager : public engine::Component {
public:
    static constexpr int kIcons = 5;
    using IconRow = std::array<engine::Ref<engine::Image>, kIcons>;
    using Outcome = ShootoutRule::Outcome;

    int team1Score = 0;
    int team2Score = 0;
    int totalShoot = 0;
    int t1IconNum = 0;
    int t2IconNum = 0;
    IconRow t1GoalIcon;
    IconRow t2GoalIcon;
    IconRow t1GoalIconAway;
    IconRow t2GoalIconAway;
    engine::Ref<engine::Text> team1ScoreText;
    engine::Ref<engine::Text> team2ScoreText;
    engine::Vector4 red{0.86f, 0.2f, 0.22f, 1.0f};
    engine::Vector4 green{0.2f, 0.8f, 0.35f, 1.0f};
    bool firstTime = false;
    bool t1FirstUser = false;
    // Told when the table is decided.
    engine::Ref<MatchScript> matchScript;

    // Counts one kick of the player's side (whichTeam) or of the opponent.
    void GiveColourstoBalls(bool isGoal, bool whichTeam);
    // Decides after `total` kicks with t1 the player's goals and t2 the opponent's.
    void CalculateResult(int total, int t1, int t2);

private:
    void ResetRows();
};

}  // namespace game
