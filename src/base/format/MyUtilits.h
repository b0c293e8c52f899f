#pragma once

#include <string>

/// How every screen shows amounts of money and durations.
class MyUtilits {
public:
    static constexpr float million = 1e6f;
    static constexpr float billion = 1e9f;

    /// "$1,250", "$1.5M" above a million, "$2.35B" above a billion, with the current culture's separators.
    static std::string FormatMoney(float money, bool showBucks);

    /// "m:ss", or "h:mm:ss" from an hour on, of the time plus 0.3 s. Whole days are dropped.
    static std::string GetTimeString(float timeInSeconds);

    /// Normally distributed, with the limits three deviations from the mean, and clamped to them.
    static float RandomGaussian(float minValue, float maxValue);
};
