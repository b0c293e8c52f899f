/*
 * Turns linear progress into eased progress. Evaluate() settles both ends itself and picks a
 * formula only for values between them, so the curves need not be exact at 0 or 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

float InExpo(float t)
{
    // Starts at 2^-10, about 0.001, rather than at 0.
    return std::exp2(10 * (t - 1));
}

float InElastic(float t)
{
    // A full swing takes 0.45 of the progress, and the cosine is 1 at the end, so the curve
    // arrives at 1.
    return InExpo(t) * std::cos((1 - t) * 2 * HalfTurn / 0.45f);
}

/// `in` for the first half, and its mirror image for the second.
float InOut(float (*in)(float), float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float OutBack(float t)
{
    constexpr float Overshoot = 1.70158f;
    const float rest = t - 1;
    // Peaks near 1.1 at about t = 0.58 before it settles back to 1.
    return 1 + rest * rest * ((Overshoot + 1) * rest + Overshoot);
}

/// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t)
{
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        // A parabola that touches 1 at both edges and dips by the square of its half width. At t =
        // 0.5, x is 1.375 and the second arc gives 1 + 0.0156 - 0.25 = 0.766.
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InSine: return 1 - std::cos(t * HalfTurn / 2);
    case Ease::OutSine: return std::sin(t * HalfTurn / 2);
    case Ease::InOutSine: return (1 - std::cos(t * HalfTurn)) / 2;
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return 1 - InExpo(1 - t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::OutBack: return OutBack(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    }
    return t;
}
