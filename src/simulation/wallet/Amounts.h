#pragma once

#include <algorithm>
#include <limits>

/// Stops an amount at the largest float instead of infinity; NaN gives 0. Whatever is paid or saved passes here.
constexpr float Finite(float amount)
{
    constexpr float Largest = std::numeric_limits<float>::max();
    return amount == amount ? std::clamp(amount, -Largest, Largest) : 0;
}
