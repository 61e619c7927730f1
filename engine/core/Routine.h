#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/CoroutineCompat.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

// What a suspended routine waits for. The scheduler checks it once a frame, after Update.
// Constructors, not bare aggregates: WaitForSeconds(t) must build under Clang 14 (emscripten's),
// which lacks C++20's parenthesised aggregate initialisation.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

struct RoutineState;

// A timed routine: a C++20 coroutine started by Component::StartCoroutine and owned by that
// component. Write `Routine Foo() { co_await WaitForSeconds(1); ... }`.
// Awaiting another Routine runs it as a child and resumes when it ends.
class Routine {
public:
    struct promise_type;
    using Handle = coroutine_handle<promise_type>;

    enum class WaitKind { None, Scaled, Realtime, Frame, Until, While, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        Ticks waitStart = 0;
        Ticks waitTicks = 0;
        std::int64_t waitFrame = 0;
        std::function<bool()> condition;
        std::shared_ptr<RoutineState> child;
        std::shared_ptr<RoutineState> state;  // set when scheduled

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        suspend_always initial_suspend() noexcept { return {}; }
        suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        suspend_always await_transform(WaitForSeconds wait);
        suspend_always await_transform(WaitForSecondsRealtime wait);
        suspend_always await_transform(NextFrame wait);
        suspend_always await_transform(WaitUntil wait);
        suspend_always await_transform(WaitWhile wait);

        struct ChildAwaiter {
            bool done;
            bool await_ready() const noexcept { return done; }
            void await_suspend(coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);

        // Checked by the scheduler: true when the wait is over.
        bool Due() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// Shared view of a scheduled routine, so a caller can stop it or ask whether it is still running.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    bool stopped = false;
    bool running = false;
    bool finished = false;
};

// What StartCoroutine returns: a handle to stop the routine or check on it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const { return state && !state->finished && !state->stopped; }
    explicit operator bool() const { return static_cast<bool>(state); }
    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

}  // namespace engine
