/*
 * Drives tweens and sequences through time. Advance() adds to the elapsed time, Seek() turns that
 * into a loop and a position within it, and Show() poses the timeline and seeks its parts. Adopted
 * parts leave the shared list, so only their sequence moves them on. Kill() merely marks a
 * timeline as dead; its memory stays until its owner lets go of it.
 */
#include "engine/tween/Timeline.h"

#include "base/AppState.h"
#include "base/Numbers.h"
#include "base/time/Clock.h"

#include <algorithm>

namespace {

// Frame steps are floats, so fifteen steps of 1/30 s may fall just short of 0.5 s.
constexpr double Tolerance = 1e-5;

AppState<std::vector<std::unique_ptr<Timeline>>> timelines;

} // namespace

Timeline::Timeline(const Trackable& target, float duration, TweenStart start)
    : target(target.GetLifetime()), duration(duration), lastRealTime(Clock::RealTime()), start(std::move(start))
{
}

Timeline& Timeline::Play(const Trackable& target, float duration, TweenStart start)
{
    // The list holds pointers, so the returned reference stays valid when the list grows.
    return *All().emplace_back(std::make_unique<Timeline>(target, duration, std::move(start)));
}

std::vector<std::unique_ptr<Timeline>>& Timeline::All()
{
    return *timelines;
}

void Timeline::Advance()
{
    const double now = onRealTime ? Clock::RealTime() : 0;
    elapsed += onRealTime ? now - std::exchange(lastRealTime, now) : Clock::DeltaTime();
    Seek(elapsed);
}

void Timeline::Restart()
{
    Rewind();
    playing = true;
    // A new reading keeps the time spent paused or finished from counting as elapsed.
    lastRealTime = Clock::RealTime();
}

void Timeline::Complete()
{
    if (finished)
        return;
    Show(duration);
    Finish();
}

void Timeline::Begin()
{
    // The start values are read once and kept, so loops and restarts return to the same ones.
    if (start && !pose)
        pose = start(options);
    if (pose)
        pose(0);
}

void Timeline::Adopt(Timeline& part, float time)
{
    const auto slot = std::ranges::find(All(), &part, &std::unique_ptr<Timeline>::get);
    if (slot == All().end() || &part == this)
        throw std::logic_error("A tween can be part of one other sequence only.");
    // A part with delay 0.5, duration 1 and two loops, inserted at 3, gets delay 3.5 and stretches
    // the sequence to 5.5. An endless part counts as one loop. It is kept on finishing, since the
    // sequence may replay it. Its slot in All() is left null, not erased, because Tweens::Step()
    // may be walking the list.
    part.delay += time;
    part.kept = true;
    duration = std::max(duration, static_cast<float>(part.GetLength()));
    // In order of their starts, so that each finds the values that those before it left.
    parts.insert(std::ranges::upper_bound(parts, part.delay, {}, &Timeline::delay), std::move(*slot));
}

double Timeline::GetLength() const
{
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void Timeline::Seek(double time)
{
    if (finished || !IsAlive() || time + Tolerance < delay)
        return;
    if (loops != Tween::Forever && time + Tolerance >= GetLength())
        return Complete();
    const long due = duration > 0 ? ToInt<long>((time - delay) / duration) : 0;
    // When a new loop begins, the parts are first brought to their end. They are then rewound from
    // last to first, so that the earliest start value wins where several parts change the same
    // thing.
    if (std::exchange(loop, due) != due && !parts.empty()) {
        Show(duration);
        std::for_each(parts.rbegin(), parts.rend(), [](const auto& part) { part->Rewind(); });
    }
    Show(static_cast<float>(time - delay - static_cast<double>(due) * duration));
}

void Timeline::Show(float time)
{
    if (!pose)
        Begin();
    // Without a duration the end is shown at once.
    if (pose)
        pose(Evaluate(ease, duration > 0 ? time / duration : 1));
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i]->Seek(time);
}

void Timeline::Rewind()
{
    std::for_each(parts.rbegin(), parts.rend(), [](const auto& part) { part->Rewind(); });
    if (pose && IsAlive())
        pose(0);
    elapsed = 0;
    loop = 0;
    finished = false;
}

void Timeline::Finish()
{
    // The state is settled before the action runs, so an action that restarts a kept tween is not
    // overruled afterwards.
    finished = true;
    playing = false;
    if (!kept)
        Kill();
    // Calls a copy, because the action may replace `onComplete` while it runs. Only the target is
    // tested, as the timeline itself may just have been killed.
    if (onComplete && target.IsAlive())
        std::function<void()>{onComplete}();
}
