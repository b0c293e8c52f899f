#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

class Transform;

struct Shake {
    float duration = 1;
    /// The largest swing on each axis.
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// Degrees by which a swing may miss the opposite of the one before.
    float randomness = 90;
    bool fadeOut = true;
};

/// Starts tweens. The first argument is the target: the tween dies with it, and Kill() finds it by it.
/// Start values are read when the tween begins, after its delay.
namespace Tweens {

Tween Value(
    const Trackable& target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween Vector(
    const Trackable& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);

/// In world space.
Tween Move(Transform& target, Vec3 end, float duration);
Tween LocalMove(Transform& target, Vec3 end, float duration);
Tween LocalMoveX(Transform& target, float end, float duration);
Tween LocalMoveY(Transform& target, float end, float duration);

Tween Scale(Transform& target, Vec3 end, float duration);
Tween Scale(Transform& target, float end, float duration);
/// Sets the scale to `start` at once, then tweens it to `end`.
Tween ScaleBetween(Transform& target, float start, float end, float duration);

/// To a local rotation, the shortest way.
Tween LocalRotate(Transform& target, Quat end, float duration);
/// Turns by Euler angles about the object's own axes; they may exceed a whole turn.
Tween LocalRotateBy(Transform& target, Vec3 degrees, float duration);

// These end where they began.
Tween ShakeRotation(Transform& target, Shake shake);
Tween ShakeScale(Transform& target, Shake shake);
/// Springs out by `punch` and swings back; `elasticity` is how far, from 0 to 1, it swings to the other side.
Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity);

Sequence NewSequence(const Trackable& owner);

/// Runs `action` after that much real time, unless the owner dies or the handle is killed first.
Tween DelayedCall(const Trackable& owner, float seconds, std::function<void()> action);

/// Kills the target's tweens and the sequences that it owns.
void Kill(const Trackable& target);
void KillById(int id);

/// The frame's tween phase.
void Step();

} // namespace Tweens
