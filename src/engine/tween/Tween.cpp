/*
 * Implements the handles as thin wrappers around a shared timeline. Calls pass through Apply(),
 * which changes the timeline only while it is alive and returns a handle to the same one, so that
 * calls can be chained. A Sequence adds tweens by having its timeline adopt theirs.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Timeline.h"

namespace {

template <class Change>
Tween Apply(const Ref<Timeline>& timeline, Change change)
{
    if (timeline && timeline->IsAlive())
        change(*timeline);
    return Tween(timeline);
}

} // namespace

bool Tween::IsPlaying() const
{
    return timeline && timeline->IsAlive() && timeline->playing;
}

Tween Tween::SetEase(Ease ease) const
{
    return Apply(timeline, [&](Timeline& it) { it.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const
{
    // To be set before the tween joins a sequence: Adopt() adds the insertion time to the delay
    // and sorts the parts by the sum.
    return Apply(timeline, [&](Timeline& it) { it.delay = seconds; });
}

Tween Tween::SetLoops(int count) const
{
    // A sequence measures its parts when it takes them in, so later changes to the count do not
    // stretch it.
    return Apply(timeline, [&](Timeline& it) { it.loops = count; });
}

Tween Tween::SetRelative() const
{
    return Apply(timeline, [](Timeline& it) { it.options.relative = true; });
}

Tween Tween::From() const
{
    return Apply(timeline, [](Timeline& it) {
        // The flag must be set before Begin(), which hands the options to the start function just
        // once. For the same reason SetRelative() has no effect after From().
        it.options.from = true;
        it.Begin();
    });
}

Tween Tween::SetId(int id) const
{
    return Apply(timeline, [&](Timeline& it) { it.id = id; });
}

Tween Tween::SetRealTime() const
{
    return Apply(timeline, [](Timeline& it) { it.onRealTime = true; });
}

Tween Tween::Keep() const
{
    return Apply(timeline, [](Timeline& it) { it.kept = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    return Apply(timeline, [&](Timeline& it) { it.onComplete = std::move(action); });
}

Tween Tween::Pause() const
{
    // The elapsed time is left as it is, but Restart() begins from zero.
    return Apply(timeline, [](Timeline& it) { it.playing = false; });
}

void Tween::Restart() const
{
    Apply(timeline, std::mem_fn(&Timeline::Restart));
}

void Tween::Complete() const
{
    Apply(timeline, std::mem_fn(&Timeline::Complete));
}

void Tween::Kill() const
{
    Apply(timeline, std::mem_fn(&Timeline::Kill));
}

Sequence Sequence::Append(const Tween& tween) const
{
    // The duration marks the end of everything so far. After 2 s, a tween with delay 0.5 and
    // duration 1 starts at 2.5, and the sequence then lasts 3.5.
    return timeline ? Insert(timeline->duration, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    // Nothing is placed in the interval; the next Append() simply lands behind it.
    Apply(timeline, [&](Timeline& it) { it.duration += seconds; });
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    // An empty handle has no timeline to adopt. Adopt() throws if the tween already belongs to a
    // sequence.
    if (tween)
        Apply(timeline, [&](Timeline& it) { it.Adopt(*tween.timeline, time); });
    return *this;
}
