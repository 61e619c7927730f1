/*
 * Turns an end time on the chosen clock into a whole number on a label. Start fixes the end time,
 * and Update works out what is left from the clock instead of subtracting frame times, so no error
 * builds up. The first update that finds nothing left stops the count and raises onFinished.
 */
#include "game/ui/UiCountdown.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiKit.h"

namespace game {

UiCountdown* UiCountdown::Create(engine::Transform& parent, const std::string& name, float fontSize,
                                 Clock clock) {
    engine::Text* text = engine::UiFactory::CreateText(name, &parent, "", fontSize);
    text->SetColor(UiKit::kWhite);
    text->SetBold(true);
    auto* countdown = text->gameObject().AddComponent<UiCountdown>();
    countdown->label = text;
    countdown->clock = clock;
    return countdown;
}

int UiCountdown::WholeSeconds(engine::Ticks left) {
    if (left <= 0) return 0;
    // Adding a second less one tick before dividing rounds up: 2.1 seconds left gives 3, exactly 2
    // gives 2.
    return static_cast<int>((left + engine::kTicksPerSecond - 1) / engine::kTicksPerSecond);
}

engine::Ticks UiCountdown::Now() const {
    const engine::Clock& c = engine::Time::Current();
    return clock == Clock::Scaled ? c.time : c.unscaledTime;
}

engine::Ticks UiCountdown::Left() const {
    return std::max<engine::Ticks>(0, endsAt - Now());
}

void UiCountdown::Start(float seconds) {
    endsAt = Now() + engine::SecondsToTicks(std::max(0.0f, seconds));
    running = true;
    Show(WholeSeconds(Left()));
}

int UiCountdown::SecondsLeft() const {
    // Before anything has been shown, `shown` is -1, which reads as 0 here.
    return running ? WholeSeconds(Left()) : std::max(0, shown);
}

void UiCountdown::Update() {
    if (!running) return;
    const engine::Ticks left = Left();
    Show(WholeSeconds(left));
    if (left > 0) return;
    // Stopped before the call back, which may start the next count.
    running = false;
    onFinished.Invoke();
}

void UiCountdown::Show(int seconds) {
    if (seconds == shown) return;
    shown = seconds;
    // Formatted on the stack: the label changes once a second and the frame allocates nothing.
    char digits[12];
    // to_chars writes no terminator, so the view's length comes from the end pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
    UiKit::Write(label, std::string_view(digits, static_cast<size_t>(end - digits)));
}

}  // namespace game
