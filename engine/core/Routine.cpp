/*
 * Records what a coroutine is waiting for and decides when that wait is over. Each co_await passes
 * through an await_transform overload, which stores the kind of wait, its start and the current
 * frame in the promise before suspending. The scheduler later polls Due and resumes the routine
 * once it returns true. An awaited Routine is handed to the same scheduler and watched through its
 * shared state.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
const Clock& CurrentClock() {
    return Time::Current();
}
}  // namespace

// Returning normally from here takes the coroutine to its final suspend point, so the scheduler
// sees it as done and cleans it up like any other.
void Routine::promise_type::unhandled_exception() {
    // Nothing is thrown to the player: the routine ends and the log says why.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    waitKind = WaitKind::Scaled;
    waitStart = CurrentClock().time;
    waitTicks = SecondsToTicks(wait.seconds);
    // Due demands a later frame than this one, so even a wait of zero seconds gives up the rest of
    // the frame.
    waitFrame = CurrentClock().frameCount;
    return {};
}

suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    waitKind = WaitKind::Realtime;
    waitStart = CurrentClock().unscaledTime;
    waitTicks = SecondsToTicks(wait.seconds);
    waitFrame = CurrentClock().frameCount;
    return {};
}

suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::Frame;
    waitFrame = CurrentClock().frameCount;
    return {};
}

suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    waitKind = WaitKind::Until;
    condition = std::move(wait.condition);
    waitFrame = CurrentClock().frameCount;
    return {};
}

suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    waitKind = WaitKind::While;
    condition = std::move(wait.condition);
    waitFrame = CurrentClock().frameCount;
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine childRoutine) {
    // The child runs at once, up to its first wait, while the parent is still inside its own
    // resume. It gets the parent's owner, so StopAll on that owner reaches both.
    RoutineHandle h =
        Engine::Current().Routines().Start(state ? state->owner : nullptr, std::move(childRoutine));
    child = h.State();
    waitKind = WaitKind::Child;
    waitFrame = CurrentClock().frameCount;
    // A child that ended without waiting makes the awaiter ready, and the parent carries on
    // without suspending.
    return ChildAwaiter{!h.IsRunning()};
}

bool Routine::promise_type::Due() const {
    const Clock& clock = CurrentClock();
    const bool laterFrame = clock.frameCount > waitFrame;
    switch (waitKind) {
        case WaitKind::None:
            return true;
        case WaitKind::Scaled:
            // At 1,000,000 ticks a frame, a 0.5 s wait (30,000,000 ticks) is due 30 frames after
            // it began.
            return laterFrame && clock.time - waitStart >= waitTicks;
        case WaitKind::Realtime:
            return laterFrame && clock.unscaledTime - waitStart >= waitTicks;
        case WaitKind::Frame:
            return laterFrame;
        case WaitKind::Until:
            // An empty condition counts as met; the While case likewise ends its wait when there
            // is none.
            return laterFrame && (!condition || condition());
        case WaitKind::While:
            return laterFrame && !(condition && condition());
        case WaitKind::Child:
            // A stopped child also releases its parent, which would otherwise wait forever.
            return !child || child->finished || child->stopped;
    }
    return true;
}

}  // namespace engine
