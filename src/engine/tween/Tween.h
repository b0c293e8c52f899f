#pragma once

#include "base/Event.h"
#include "engine/tween/Ease.h"

class Timeline;

/// A handle to a running change; the functions in Tweens.h start one. It begins with the next tween phase, runs
/// whether or not its target is active, and dies with its target. An empty or dead handle ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : timeline(std::move(timeline)) {}

    /// True until it is killed, or has completed without being kept.
    explicit operator bool() const { return static_cast<bool>(timeline); }
    bool IsPlaying() const;

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it runs in all, each time from its start.
    Tween SetLoops(int count) const;
    /// The end value is added to the value found at the start.
    Tween SetRelative() const;
    /// Runs from the given value, which is applied at once, to the value found now.
    Tween From() const;
    /// For Tweens::KillById().
    Tween SetId(int id) const;
    /// Runs on real time instead of game time.
    Tween SetRealTime() const;
    /// Stays alive after completion, to be restarted.
    Tween Keep() const;
    /// The action is dropped, uncalled, if the target dies first.
    Tween OnComplete(std::function<void()> action) const;

    Tween Pause() const;
    /// Jumps back to the start values and plays again, delays included.
    void Restart() const;
    /// Jumps to the end and runs the completion action. An endless tween stops at the end of a loop.
    void Complete() const;
    /// Stops it where it is.
    void Kill() const;

private:
    friend class Sequence;

    Ref<Timeline> timeline;
};

/// Tweens placed along one timeline, which takes them over: control the sequence, not its parts.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far, and after the tween's own delay.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// At a time from the sequence's start.
    Sequence Insert(float time, const Tween& tween) const;
};
