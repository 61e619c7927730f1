#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// Runs the routines of every component. A routine runs at once up to its first wait; after that
// it resumes in the routine phase of a later frame, never the frame in which it began waiting.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over.
    void Tick();
    size_t ActiveCount() const;

private:
    void Resume(RoutineState& state);
    void Sweep();

    std::vector<std::shared_ptr<RoutineState>> routines;
    int depth = 0;  // > 0 while a routine is running; sweeping waits until it returns
};

}  // namespace engine
