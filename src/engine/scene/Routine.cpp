/*
 * Decides when a suspended coroutine may go on. Each await stores its condition in the promise,
 * and Step() resumes the coroutine for as long as that condition is met.
 */
#include "engine/scene/Routine.h"

#include "base/time/Clock.h"
#include "engine/scene/RoutineRunner.h"

namespace {

// Frame steps are floats, so three steps of 1/30 s may fall just short of 0.1 s.
constexpr double Tolerance = 1e-6;

} // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait)
{
    waitFrame = Clock::FrameCount();
    until = Clock::Time() + wait.value;
    onRealTime = false;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait)
{
    waitFrame = Clock::FrameCount();
    until = Clock::RealTime() + wait.value;
    onRealTime = true;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& routine)
{
    waitFrame = -1;
    inner = std::make_unique<Routine>(std::move(routine));
    return {};
}

bool Routine::promise_type::IsDue() const
{
    // True for a routine that has not begun and for one waiting on an inner routine, which keeps
    // its own time.
    if (waitFrame < 0)
        return true;
    const double now = onRealTime ? Clock::RealTime() : Clock::Time();
    // The frame test makes even a wait of 0 last until the next frame. With `until` at 0.1, a
    // clock at 0.0999999 counts as due.
    return Clock::FrameCount() > waitFrame && !(now + Tolerance < until);
}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

bool Routine::Step()
{
    promise_type& promise = handle.promise();
    while (!handle.done() && promise.IsDue()) {
        if (promise.inner && promise.inner->Step())
            break;
        // Cleared before resuming, because the coroutine may store its next inner routine there.
        promise.inner.reset();
        handle.resume();
    }
    return !handle.done();
}

void RoutineHandle::Stop()
{
    if (routine)
        routine->Stop();
}
