#pragma once

enum class Ease {
    Linear,
    OutQuad,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    OutBack,
    OutBounce,
    InOutElastic
};

/// The eased progress: exactly 0 at t = 0 and 1 at t = 1, and beyond that range in between for some curves.
float Evaluate(Ease ease, float t);
