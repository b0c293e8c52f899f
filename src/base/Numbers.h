#pragma once

#include <concepts>
#include <limits>

/// Truncates toward zero. Values out of range give the nearest limit, and NaN gives 0.
template <std::integral Int = int>
constexpr Int ToInt(double value)
{
    using Limits = std::numeric_limits<Int>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Int>(value);
}

/// a + b, stopping at the limits of int.
constexpr int SaturatingAdd(int a, int b)
{
    return ToInt(static_cast<double>(a) + b);
}

/// Limits a value to [0, 1]; NaN gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}
