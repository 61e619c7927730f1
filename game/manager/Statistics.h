#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/manager/MatchStatistics.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ManagerMatchSeam;
class UiProgressBar;

// The match statistics panel. The match and its controller raise the counts as things happen;
// the statistics button writes them, with the possession, onto the panel. The fouls are counted
// but never shown.
class Statistics : public engine::Component, public MatchStatistics {
public:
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

    // "%" and the percentage cut to a whole number, at least two digits: "%39", "%07", "%100".
    static std::string PossessionText(float percent);

    void ShowStatistic();
};

}  // namespace game
