/*
 * Converts the current engine's tick counts to seconds for game code, choosing the fixed-step
 * values while a fixed step is running.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Read when no engine exists: every time is zero and the time scale is 1.
const Clock kStoppedClock{};
}

const Clock& Time::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetClock() : kStoppedClock;
}

float Time::deltaTime() {
    const Clock& c = Current();
    return static_cast<float>(TicksToSeconds(c.inFixedStep ? kFixedStepTicks : c.delta));
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(TicksToSeconds(Current().unscaledDelta));
}
float Time::time() {
    const Clock& c = Current();
    return static_cast<float>(TicksToSeconds(c.inFixedStep ? c.fixedTime : c.time));
}
float Time::unscaledTime() {
    return static_cast<float>(TicksToSeconds(Current().unscaledTime));
}
float Time::fixedTime() {
    return static_cast<float>(TicksToSeconds(Current().fixedTime));
}
double Time::realtimeSinceStartup() {
    // The same tick count as unscaledTime, but kept as a double, which still resolves small steps
    // after hours of running where a float would round them away.
    return TicksToSeconds(Current().unscaledTime);
}
std::int64_t Time::frameCount() {
    return Current().frameCount;
}
float Time::timeScale() {
    return Current().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so scaled time cannot be asked to run backwards.
    if (Engine* engine = Engine::CurrentOrNull()) engine->GetClock().timeScale = std::max(0.0f, scale);
}

}  // namespace engine
