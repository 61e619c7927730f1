/*
 * Owns the running coroutines and drives them from start to destruction. Start resumes a routine
 * at once, Tick resumes those that are due, and stopping only sets a flag. Sweep then destroys the
 * frames of stopped and finished routines, but not before the outermost resume has returned.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    // Handles held elsewhere may keep a state alive after this, so its coroutine handle is cleared
    // once the frame is gone.
    for (auto& r : routines) {
        if (r->handle) r->handle.destroy();
        r->handle = {};
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    if (!state->handle) {
        state->finished = true;
        return RoutineHandle(state);
    }
    // Must precede Resume, because awaiting a child reads the owner from here. State and frame now
    // refer to each other, and the state is released only once the frame is destroyed.
    state->handle.promise().state = state;
    routines.push_back(state);
    Resume(*state);
    Sweep();
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    RoutineState* s = handle.State().get();
    // Follows the chain of awaited children, so stopping a parent also stops the child and
    // grandchild it waits for. Stopping a child leaves its parent to continue.
    while (s && !s->stopped) {
        s->stopped = true;
        s = s->handle && !s->finished ? s->handle.promise().child.get() : nullptr;
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& r : routines) {
        if (r->owner == owner) r->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    // A counter, not a flag, because a routine may start another and nest resumes.
    ++depth;
    state.handle.resume();
    --depth;
    state.running = false;
    if (state.handle.done()) state.finished = true;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass are not looked at until the next frame.
    const size_t count = routines.size();
    // A child sits after the parent that awaits it, so a child ending in this pass lets its parent
    // go on at the next Tick.
    for (size_t i = 0; i < count; ++i) {
        // Copy: resuming may start routines and grow the vector.
        std::shared_ptr<RoutineState> state = routines[i];
        if (state->stopped || state->finished || state->running) continue;
        if (state->handle.promise().Due()) Resume(*state);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine can stop itself or its owner's routines while running, and destroying a frame that
    // is still executing is undefined behaviour.
    if (depth > 0) return;
    auto dead = [](const std::shared_ptr<RoutineState>& r) { return r->stopped || r->finished; };
    for (auto& r : routines) {
        if (dead(r) && r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(), dead), routines.end());
}

size_t RoutineScheduler::ActiveCount() const {
    return static_cast<size_t>(std::count_if(routines.begin(), routines.end(),
                                             [](const auto& r) { return !r->stopped && !r->finished; }));
}

}  // namespace engine
