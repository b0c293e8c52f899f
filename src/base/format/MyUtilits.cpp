/*
 * Turns amounts and durations into display text and draws clamped normal values. Money follows the
 * current culture, while times use fixed colons. The random draw advances the game's own stream,
 * so it affects a seeded game.
 */
#include "base/format/MyUtilits.h"

#include "base/RandomFromDistribution.h"
#include "base/text/Culture.h"
#include "base/time/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Added before the fraction is dropped, so 59.8 seconds already shows as 1:00.
constexpr float CountdownLead = 0.3f;
/// For a thousand and each further power of it. Only millions and billions are ever shortened.
constexpr const char* prefixes[] = {"K", "M", "B", "T"};

} // namespace

std::string MyUtilits::FormatMoney(float money, bool showBucks)
{
    const Culture& culture = Culture::Current();
    const std::string sign = showBucks ? "$" : "";
    // Exactly a billion still counts as millions, "1000M", and negative amounts are written in
    // full.
    if (money > billion)
        return sign + culture.Format(money / billion, "0.##") + prefixes[2];
    if (money > million)
        return sign + culture.Format(money / million, "0.##") + prefixes[1];
    return sign + culture.Format(money, "N0");
}

std::string MyUtilits::GetTimeString(float timeInSeconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(std::max(timeInSeconds + CountdownLead, 0.0f));
    if (span >= TimeSpan::FromHours(1))
        return fmt::format("{}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    return fmt::format("{}:{:02}", span.Minutes(), span.Seconds());
}

float MyUtilits::RandomGaussian(float minValue, float maxValue)
{
    // Always the first coordinate.
    const RandomFromDistribution::PolarPoint point = RandomFromDistribution::DrawPolarPoint();
    const float mean = (minValue + maxValue) / 2;
    // For 0 to 6 the mean is 3 and the deviation 1. Values outside are moved to the nearest limit,
    // not drawn again as in RandomRangeNormalDistribution.
    const float value = mean + (maxValue - mean) / 3 * point.u * point.scale;
    return std::min(std::max(value, minValue), maxValue);
}
