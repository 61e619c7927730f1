#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/BotPace.h"

namespace game {

class ManagerModeCont;
class TacticsBot;

// Plays a manager-mode match for --autoplay with taps only: through the tutorial overlays, play,
// the chosen speed, a touchline button every few match minutes, the tactic panel set by the
// tactics bot's keys (or left as it is),
// and finish at the end. The set pieces are the penalty and free-kick bots'.
class ManagerModeBot : public engine::Component {
public:
    // A person reads the final score before leaving it.
    static constexpr float kReadResultSeconds = 2.0f;

    float speed = 8.0f;               // 1 or 8
    bool finish = true;               // tap Finish at the end; no leaves the final score on screen
    std::optional<int> touchline{0};  // match minutes between presses; 0 never, none at random

    void Update() override;

private:
    bool Act(ManagerModeCont& cont);
    int NextPressMinute(int now);

    BotPace pace;
    int nextPress = -1;
    float finishShownFor = 0.0f;
    engine::Ref<ManagerModeCont> screen;
    engine::Ref<TacticsBot> tacticsBot;  // sets the panel up, when its keys are given
};

}  // namespace game
