/*
 * Builds the ready-made tweens and advances all of them. Factories that change a value give
 * Timeline::Play() a start function, which reads the current value when the tween begins and
 * returns the pose that writes a new value for each progress. Shakes and punches work out a list
 * of offsets beforehand, and Sample() blends between them. Killing only marks timelines in the
 * shared list; Step() advances the live ones and clears out the rest at its end.
 */
#include "engine/tween/Tweens.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>

namespace {

template <class T>
Tween Interpolate(const Trackable& target, std::function<T()> get, std::function<void(T)> set, T end, float duration)
{
    return Tween(Timeline::Play(target, duration, [=](TweenOptions options) -> TweenPose {
        // Read when the tween begins, not when it is made, so a delayed tween starts from the
        // value found then.
        T first = get();
        // With a current value of 3 and an end of 5, a relative tween runs from 3 to 8, and with
        // `from` as well from 8 to 3.
        T last = options.relative ? first + end : end;
        if (options.from)
            std::swap(first, last);
        // Progress 1 gives the end value exactly, without rounding errors. Curves that overshoot
        // go beyond 1 and continue the line past the end.
        return [=](float progress) { set(progress == 1 ? last : first + (last - first) * progress); };
    }));
}

Tween LocalMoveAlong(Transform& target, int axis, float end, float duration)
{
    // Reads the whole position anew and replaces one axis, so that tweens on other axes can run at
    // the same time. The reference to the target is used only while the target lives, because
    // Seek() tests that first.
    const auto set = [&target, axis](float value) {
        Vec3 position = target.GetLocalPosition();
        position[axis] = value;
        target.SetLocalPosition(position);
    };
    return Tweens::Value(
        target, [&target, axis] { return target.GetLocalPosition()[axis]; }, set, end, duration);
}

/// Offsets to pass through at even intervals, from none back to none.
using Swings = std::vector<Vec3>;

// Needs at least two entries. With five of them, progress 0.3 is position 1.2, which blends from
// entry 1 to entry 2 at an eased 0.2.
Vec3 Sample(const Swings& swings, float progress)
{
    const int last = static_cast<int>(swings.size()) - 1;
    const float position = Clamp01(progress) * static_cast<float>(last);
    // At progress 1 the position is the last entry itself; the cap keeps `index + 1` inside the
    // list.
    const int index = std::min(ToInt(position), last - 1);
    return glm::mix(swings[index], swings[index + 1], Evaluate(Ease::InOutSine, position - static_cast<float>(index)));
}

int CountSwings(float duration, int vibrato)
{
    // Two intervals are the least that leave an entry between the zeros at both ends.
    return std::max(2, ToInt(duration * static_cast<float>(vibrato)));
}

Swings MakeSwings(const Shake& shake)
{
    const int count = CountSwings(shake.duration, shake.vibrato);
    // The first and last entries stay zero, so the target ends where it was.
    Swings swings(count + 1, Vec3(0));
    float heading = Random::Effects().Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // Half a turn sends each swing roughly opposite to the one before, and the random part
        // keeps them off a single line.
        heading += 180 + Random::Effects().Range(-shake.randomness, shake.randomness);
        const float tilt = Random::Effects().Range(-shake.randomness, shake.randomness);
        // With a count of 4, the three swings have strengths 1, 0.75 and 0.5.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        swings[i] = Euler({tilt / 2, heading, 0}) * Vec3(0, 0, 1) * shake.strength * fade;
    }
    return swings;
}

Tween SwingScale(Transform& target, const Swings& swings, float duration)
{
    const auto start = [&target, swings](TweenOptions) -> TweenPose {
        // The scale at the start is captured once and every offset is added to it, so errors do
        // not pile up from frame to frame. The options are ignored, so SetRelative() changes
        // nothing here.
        return [&target, swings, rest = target.GetLocalScale()](
                   float progress) { target.SetLocalScale(rest + Sample(swings, progress)); };
    };
    // Sample() already eases each swing; another curve on top would bunch the swings together.
    return Tween(Timeline::Play(target, duration, start)).SetEase(Ease::Linear);
}

/// Turns the target by `degreesAt(progress)` from the rotation that it has at the start.
Tween Turn(Transform& target, const std::function<Vec3(float)>& degreesAt, float duration)
{
    return Tween(Timeline::Play(target, duration, [&target, degreesAt](TweenOptions) -> TweenPose {
        // Multiplying on the right turns the target about its own axes, not those of its parent.
        return [&target, degreesAt, rest = target.GetLocalRotation()](
                   float progress) { target.SetLocalRotation(rest * Euler(degreesAt(progress))); };
    }));
}

void KillWhere(const std::function<bool(const Timeline&)>& matches)
{
    // Entries are null where a sequence has adopted a tween. Parts are not in this list, so they
    // are reached only through their sequence's target or id. Nothing is erased here, which lets a
    // running Step() go on by index.
    for (const auto& timeline : Timeline::All()) {
        if (timeline && matches(*timeline))
            timeline->Kill();
    }
}

} // namespace

Tween Tweens::Value(
    const Trackable& target, std::function<float()> get, std::function<void(float)> set, float end, float duration)
{
    return Interpolate(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::Vector(
    const Trackable& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration)
{
    return Interpolate(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::Move(Transform& target, Vec3 end, float duration)
{
    return Vector(target, std::bind_front(&Transform::GetPosition, &target),
        std::bind_front(&Transform::SetPosition, &target), end, duration);
}

Tween Tweens::LocalMove(Transform& target, Vec3 end, float duration)
{
    return Vector(target, std::bind_front(&Transform::GetLocalPosition, &target),
        std::bind_front(&Transform::SetLocalPosition, &target), end, duration);
}

Tween Tweens::LocalMoveX(Transform& target, float end, float duration)
{
    return LocalMoveAlong(target, 0, end, duration);
}

Tween Tweens::LocalMoveY(Transform& target, float end, float duration)
{
    return LocalMoveAlong(target, 1, end, duration);
}

Tween Tweens::Scale(Transform& target, Vec3 end, float duration)
{
    return Vector(target, std::bind_front(&Transform::GetLocalScale, &target),
        std::bind_front(&Transform::SetLocalScale, &target), end, duration);
}

Tween Tweens::Scale(Transform& target, float end, float duration)
{
    return Scale(target, Vec3(end), duration);
}

Tween Tweens::ScaleBetween(Transform& target, float start, float end, float duration)
{
    // The start is applied at once, even if a delay follows. The tween reads it back as its start
    // value when it begins.
    target.SetLocalScale(Vec3(start));
    return Scale(target, end, duration);
}

Tween Tweens::LocalRotate(Transform& target, Quat end, float duration)
{
    return Tween(Timeline::Play(target, duration, [&target, end](TweenOptions) -> TweenPose {
        // Blends directly between two orientations, so a full turn, which ends where it began,
        // needs LocalRotateBy() instead.
        return [&target, end, first = target.GetLocalRotation()](
                   float progress) { target.SetLocalRotation(Slerp(first, end, progress)); };
    }));
}

Tween Tweens::LocalRotateBy(Transform& target, Vec3 degrees, float duration)
{
    // Scales the angles rather than blending rotations, so 360 degrees makes a whole turn.
    return Turn(
        target, [degrees](float progress) { return degrees * progress; }, duration);
}

Tween Tweens::ShakeRotation(Transform& target, Shake shake)
{
    // The swings are drawn now, so every loop or restart repeats the same shake. Their offsets are
    // used as degrees.
    return Turn(target, std::bind_front(Sample, MakeSwings(shake)), shake.duration).SetEase(Ease::Linear);
}

Tween Tweens::ShakeScale(Transform& target, Shake shake)
{
    return SwingScale(target, MakeSwings(shake), shake.duration);
}

Tween Tweens::PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    const int count = CountSwings(duration, vibrato);
    Swings swings(count + 1, Vec3(0));
    // Odd swings go towards the punch and even ones back by `elasticity`, all fading. A punch of 1
    // with elasticity 0.5 and a count of 4 gives 1, -0.375 and 0.5.
    for (int i = 1; i < count; ++i)
        swings[i] = punch * (1 - static_cast<float>(i - 1) / static_cast<float>(count)) * (i % 2 ? 1 : -elasticity);
    return SwingScale(target, swings, duration);
}

Sequence Tweens::NewSequence(const Trackable& owner)
{
    // Starts with no length and nothing to show; each adopted tween extends it as needed.
    return Sequence(Timeline::Play(owner, 0));
}

Tween Tweens::DelayedCall(const Trackable& owner, float seconds, std::function<void()> action)
{
    // A timeline without a pose serves as a timer. It follows real time, so changes to the speed
    // of game time do not affect the wait.
    return Tween(Timeline::Play(owner, seconds)).SetRealTime().OnComplete(std::move(action));
}

void Tweens::Kill(const Trackable& target)
{
    // Compares lifetimes, so a sequence matches by the owner it was made for.
    KillWhere([&](const Timeline& timeline) { return timeline.target == target.GetLifetime(); });
}

void Tweens::KillById(int id)
{
    KillWhere([id](const Timeline& timeline) { return timeline.id == id; });
}

void Tweens::Step()
{
    auto& all = Timeline::All();
    // Tweens that start during the phase wait for the next one.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Actions may add timelines and so move the list's storage. The loop therefore uses an
        // index and a pointer to the timeline itself, not an iterator.
        Timeline* timeline = all[i].get();
        if (!timeline || !timeline->playing || !timeline->IsAlive())
            continue;
        // A pose or action that throws costs only its own tween; the others still advance.
        try {
            timeline->Advance();
        } catch (...) {
            Log::CurrentException();
            timeline->Kill();
        }
    }
    // Erasing waits until the loop is over, since removing entries earlier would shift the indices
    // and could destroy a timeline that is still running.
    std::erase_if(all, [](const auto& timeline) { return !timeline || !timeline->IsAlive(); });
}
