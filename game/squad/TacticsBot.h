#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/BotPace.h"

namespace game {

class ShooterSelection;
class Tactics;

// Plays the tactic panel and the taker panel for --autoplay, with taps and drags only:
// formation=1..8 and style=1..5 are taps on their buttons, tempo=0..1 drags the slider's handle,
// subs=N drags substitutes onto the most tired starters on the board (N swaps; past five the
// refusal shows), takers=P:F opens the taker panel and ticks the penalty and free-kick rows. Then
// it closes the panel with its close button and calls back. The match bot runs it on the open
// panel before kick-off and at half time; the tactic scene runs it at start.
class TacticsBot : public engine::Component {
public:
    engine::Ref<Tactics> tactics;
    engine::Ref<ShooterSelection> takers;
    std::string tacticsName;  // the names the builders gave the panels' controls
    std::string takersName;
    std::function<void()> onDone;

    // True when any of this bot's keys is set.
    static bool Wanted();
    // Plans the settings' steps on the open panel; onDone runs once the panel is closed again.
    void Begin();
    bool Busy() const { return !steps.empty() || !touches.empty(); }
    // Runs what after a moment of real time, so the last screen can be seen.
    void After(float seconds, std::function<void()> what);

    void Update() override;

private:
    // A step is done when it returns true; one that cannot act yet (a message box over the
    // control) is tried again at the next beat, for a few seconds.
    using Step = std::function<bool()>;
    static constexpr int kTries = 15;
    bool Tap(const std::string& objectName);
    // A finger drag over a few frames, from one screen point to another.
    void Drag(engine::Vector2 from, engine::Vector2 to);
    bool DragTempo(float value);
    bool Substitute();
    void ChooseTakers(int penalty, int freekick);
    engine::Routine Later(float seconds, std::function<void()> what);

    struct Touch {
        int action;  // engine::PointerAction
        engine::Vector2 at;
    };
    std::deque<Step> steps;
    std::deque<Touch> touches;
    BotPace pace;
    int subsTried = 0;
    int tries = 0;
};

}  // namespace game
