#include "base/time/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace {

// Small enough that the sum of two spans, or of a span and a date, cannot overflow.
constexpr std::int64_t LongestSpan = 4'000'000'000'000'000'000;

} // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks)
{
    TimeSpan span;
    span.ticks = std::clamp(ticks, -LongestSpan, LongestSpan);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    if (std::isnan(seconds))
        return {};
    constexpr auto limit = static_cast<double>(LongestSpan);
    return FromTicks(std::llround(std::clamp(seconds * TicksPerSecond, -limit, limit)));
}
