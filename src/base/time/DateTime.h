#pragma once

#include "base/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Utc, Local };

/// What a calendar and a clock show. Months and days count from 1.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime&) const = default;
};

/// An instant in the years 1 to 9999, to 100 ns. The kind only says in which zone it is shown: comparisons and
/// differences go by the instant, so a change of zone or of summer time never gains or loses an hour.
/// Arithmetic stops at the ends of the range.
class DateTime {
public:
    /// The earliest date-time, which is also what a default one holds.
    static DateTime Min() { return {}; }
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    /// Nothing when there is no such day or time of day.
    static std::optional<DateTime> FromCalendar(const CalendarTime& time, DateTimeKind kind);

    DateTimeKind Kind() const { return kind; }
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// Ticks since 0001-01-01 00:00 UTC, whatever the kind.
    std::int64_t UtcTicks() const { return utcTicks; }
    std::int64_t ToUnixSeconds() const;
    CalendarTime Calendar() const;

    /// The given time of day on the same calendar day.
    DateTime At(int hour, int minute = 0, int second = 0) const;
    /// The same time of day so many calendar days later.
    DateTime AddDays(int days) const;
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const { return FromUtcTicks(utcTicks + span.Ticks(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(utcTicks - other.utcTicks); }
    bool operator==(const DateTime& other) const { return utcTicks == other.utcTicks; }
    auto operator<=>(const DateTime& other) const { return utcTicks <=> other.utcTicks; }

    /// ISO 8601 with the zone: "2025-03-05T19:07:42+01:00". A fraction of a second is written when there is one.
    std::string ToString() const;
    /// Reads ISO 8601; the time, its seconds and the zone may be left out, and a blank may stand for the "T".
    /// The result is local, unless the text ends in "Z".
    static std::optional<DateTime> TryParse(std::string_view text);

    /// The packed form: the UTC ticks in the lower 62 bits, under bit 63 for a local time or bit 62 for UTC.
    std::int64_t ToBinary() const;
    /// Nothing when the ticks are out of range. Ticks with neither kind bit are read as a local clock time.
    static std::optional<DateTime> FromBinary(std::int64_t packed);
    /// The packed form as signed decimal text, as timers are saved.
    std::string ToBinaryText() const { return std::to_string(ToBinary()); }
    static std::optional<DateTime> TryParseBinary(std::string_view text);

private:
    static DateTime FromUtcTicks(std::int64_t ticks, DateTimeKind kind);
    static DateTime FromClockTicks(std::int64_t ticks, DateTimeKind kind);
    std::int64_t OffsetTicks() const;
    std::int64_t ClockTicks() const;

    std::int64_t utcTicks = 0;
    DateTimeKind kind = DateTimeKind::Utc;
};
