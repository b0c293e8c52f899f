/*
 * An instant is held as UTC ticks, and calendar work is done in clock ticks, which are UTC ticks
 * plus the zone's offset. FromUtcTicks() and FromClockTicks() are the two ways back to an instant,
 * and both clamp to the years 1 to 9999. The offset of a local time comes from the Clock and is
 * looked up afresh for the instant at hand.
 */
#include "base/time/DateTime.h"

#include "base/time/Clock.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 9999-12-31. It is below 2^62, which leaves the two top bits free for the kind.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

constexpr std::uint64_t LocalBit = 1ULL << 63;
constexpr std::uint64_t UtcBit = 1ULL << 62;

std::int64_t TimeOfDayTicks(std::int64_t hour, std::int64_t minute, std::int64_t second)
{
    return ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

bool Within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

} // namespace

DateTime DateTime::Now()
{
    return FromUnixSeconds(Clock::UnixTime(), DateTimeKind::Local);
}

DateTime DateTime::UtcNow()
{
    return FromUnixSeconds(Clock::UnixTime());
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind)
{
    return FromUtcTicks(UnixEpochTicks + TimeSpan::FromSeconds(seconds).Ticks(), kind);
}

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& time, DateTimeKind kind)
{
    // The plain ranges come first, because chrono's month and day hold only small numbers and
    // could turn a wild value into a valid one. date.ok() then refuses days such as 30 February.
    if (!Within(time.year, 1, 9999) || !Within(time.month, 1, 12) || !Within(time.day, 1, 31))
        return std::nullopt;
    const auto date = std::chrono::year(time.year) / time.month / time.day;
    if (!date.ok() || !Within(time.hour, 0, 23) || !Within(time.minute, 0, 59) || !Within(time.second, 0, 59))
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    return FromClockTicks(days * TimeSpan::TicksPerDay + TimeOfDayTicks(time.hour, time.minute, time.second), kind);
}

DateTime DateTime::ToLocalTime() const
{
    return FromUtcTicks(utcTicks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    return FromUtcTicks(utcTicks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const
{
    // Dividing before subtracting rounds down on both sides of 1970: half a second before it gives
    // -1, where subtracting first would give 0.
    return utcTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

CalendarTime DateTime::Calendar() const
{
    const TimeSpan span = TimeSpan::FromTicks(ClockTicks());
    const std::chrono::year_month_day date =
        std::chrono::sys_days(std::chrono::days(span.Days() - DaysBeforeUnixEpoch));
    return {.year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = span.Hours(),
        .minute = span.Minutes(),
        .second = span.Seconds()};
}

DateTime DateTime::At(int hour, int minute, int second) const
{
    // The division drops the time of day. It works on clock ticks, so this is midnight in the
    // date's own zone.
    const std::int64_t midnight = ClockTicks() / TimeSpan::TicksPerDay * TimeSpan::TicksPerDay;
    return FromClockTicks(midnight + TimeOfDayTicks(hour, minute, second), kind);
}

DateTime DateTime::AddDays(int days) const
{
    // Adding to the clock ticks keeps the time of day across a summer-time change, though the real
    // distance may then be 23 or 25 hours.
    return FromClockTicks(ClockTicks() + TimeSpan::FromDays(days).Ticks(), kind);
}

std::int64_t DateTime::ToBinary() const
{
    return static_cast<std::int64_t>(
        static_cast<std::uint64_t>(utcTicks) | (kind == DateTimeKind::Local ? LocalBit : UtcBit));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t packed)
{
    const auto bits = static_cast<std::uint64_t>(packed);
    const auto ticks = static_cast<std::int64_t>(bits & (UtcBit - 1));
    // East of Greenwich the first local hours of year 1 lie before tick 0, and wrap round to the top.
    if ((bits & LocalBit) && ticks > static_cast<std::int64_t>(UtcBit) - TimeSpan::TicksPerDay)
        return Min().ToLocalTime();
    // This has to follow the wrap test, since wrapped ticks exceed MaxTicks too.
    if (ticks > MaxTicks)
        return std::nullopt;
    if (bits & LocalBit)
        return FromUtcTicks(ticks, DateTimeKind::Local);
    return FromClockTicks(ticks, bits & UtcBit ? DateTimeKind::Utc : DateTimeKind::Local);
}

DateTime DateTime::FromUtcTicks(std::int64_t ticks, DateTimeKind kind)
{
    DateTime result;
    result.utcTicks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    result.kind = kind;
    return result;
}

// Say clocks go from UTC+1 to UTC+2 at 01:00 UTC, and 01:30 is sought. Read as UTC, 01:30 has
// offset 2, so the guess is 23:30 UTC the day before; there the offset is 1, which gives the right
// 00:30 UTC. A skipped 02:30 comes out as 03:30.
DateTime DateTime::FromClockTicks(std::int64_t ticks, DateTimeKind kind)
{
    // The offset depends on the instant sought, so a first guess finds the right side of a summer-time change.
    const DateTime guess = FromUtcTicks(ticks - FromUtcTicks(ticks, kind).OffsetTicks(), kind);
    return FromUtcTicks(ticks - guess.OffsetTicks(), kind);
}

std::int64_t DateTime::OffsetTicks() const
{
    if (kind == DateTimeKind::Utc)
        return 0;
    return TimeSpan::FromSeconds(Clock::UtcOffset(static_cast<double>(ToUnixSeconds()))).Ticks();
}

std::int64_t DateTime::ClockTicks() const
{
    return std::clamp<std::int64_t>(utcTicks + OffsetTicks(), 0, MaxTicks);
}
