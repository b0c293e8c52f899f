#pragma once

#include "base/Ref.h"

#include <coroutine>
#include <memory>

/// `co_await NextFrame{}` goes on in the next frame.
struct NextFrame {};

/// `co_await Seconds{2}` waits that much game time, and at least until the next frame.
struct Seconds {
    float value;
};

/// `co_await RealSeconds{2}` waits that much real time, which also passes while the game is paused.
struct RealSeconds {
    double value;
};

/// The return type of a timed coroutine; Component::StartRoutine() runs one. It can await the three waits above,
/// or another Routine. Take parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(Routine&& routine);

        bool IsDue() const;

        int waitFrame = -1;
        double until = 0;
        bool onRealTime = false;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    /// Runs up to the next wait if the current one is over. False once the routine has ended.
    bool Step();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class RunningRoutine;

/// Refers to a started routine. True while it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(std::move(routine)) {}

    explicit operator bool() const { return static_cast<bool>(routine); }

    /// Ends the routine if it still runs. One that stops itself goes on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};
