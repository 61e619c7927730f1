#pragma once

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/BotPace.h"

namespace game {

class Hud;
class MatchScript;

// Plays the penalty mode for --autoplay with touches only: swipes the player's kicks at `aim`
// after holding `hold` seconds, taps the `dive` zone when the player keeps goal, answers the
// try-again panel with `retry`, and leaves the end panel (quitting after `matches` matches).
class PenaltyBot : public engine::Component {
public:
    static constexpr float kThinkTime = 0.8f;  // a person looks before swiping
    static constexpr int kSwipeMoves = 6;

    std::optional<std::pair<float, float>> aim;  // goal-mouth x across, y up; none: random
    std::optional<float> hold;                   // seconds the finger charges; none: random
    std::optional<int> dive;                     // 0, 1, 2; none: random
    bool retry = false;
    std::optional<int> matches;  // quit after this many finished matches

    // Matches finished in this run, across scene loads.
    static int finishedMatches;

    void Start() override;
    void Update() override;

    // Where a goal-mouth point (x across, y up, on the goal line) is on the screen.
    static engine::Vector2 GoalPointOnScreen(const MatchScript& match, float x, float y);
    // A thumb put down at `start` (screen fractions), held `holdSeconds` of real time to charge the
    // power, then swiped to `target` (pixels) over a few frames; `swiping` is set meanwhile. Start it
    // on the bot that owns `swiping`, so that the flag outlives the gesture.
    static engine::Routine Swipe(engine::Vector2 start, engine::Vector2 target, float holdSeconds,
                                 bool& swiping);

private:
    bool Act();

    BotPace pace;
    bool swiping = false;
    bool endCounted = false;
    // The mode of the last kick acted on; a weak handle, so a new mode at the same address is new.
    engine::Ref<MatchScript> kickMatch;
    int kickNumber = -1;
};

}  // namespace game
