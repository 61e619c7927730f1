#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// A label that counts down whole seconds and calls back once at zero. Scaled time stops with the
// game (a shot clock); unscaled time runs on through a pause (an offer that expires). The count
// follows the clock, so time spent hidden still counts, and a countdown hidden at zero calls back
// when it is shown again.
class UiCountdown : public engine::Component {
public:
    enum class Clock { Scaled, Unscaled };

    // Runs once each time a countdown reaches zero (not when stopped).
    engine::UiEvent<> onFinished;

    static UiCountdown* Create(engine::Transform& parent, const std::string& name, float fontSize,
                               Clock clock = Clock::Scaled);
    // Rounded up, so the label reads 1 until the very end and 0 only at zero.
    static int WholeSeconds(engine::Ticks left);

    void Start(float seconds);
    // Stops without a call back; the label keeps its number.
    void Stop() { running = false; }
    bool IsRunning() const { return running; }
    int SecondsLeft() const;
    Clock GetClock() const { return clock; }

    void Update() override;

private:
    engine::Ticks Now() const;
    engine::Ticks Left() const;
    void Show(int seconds);

    engine::Ref<engine::Text> label;
    Clock clock = Clock::Scaled;
    engine::Ticks endsAt = 0;
    bool running = false;
    int shown = -1;
};

}  // namespace game
