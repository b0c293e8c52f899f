/*
 * Date-times are written as text and read back here. A Scanner holds the unread rest of the text,
 * and the Read functions take date, time, fraction and zone off it in that order. When one of them
 * fails, earlier pieces may already be gone, so the whole parse is given up. TryParse() also
 * refuses text that is left over at the end.
 */
#include "base/time/DateTime.h"

#include "base/text/Utf8.h"

#include <fmt/format.h>

#include <charconv>

namespace {

/// Takes the pieces of a date-time off the front of a text. A failed read takes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    bool Skip(char expected)
    {
        if (!rest.starts_with(expected))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    bool Digits(std::size_t count, int& value)
    {
        if (rest.size() < count || rest.substr(0, count).find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        // The result needs no check: the characters are known to be digits, and the four at most
        // that are asked for here fit an int.
        std::from_chars(rest.data(), rest.data() + count, value);
        rest.remove_prefix(count);
        return true;
    }

private:
    std::string_view rest;
};

bool ReadDate(Scanner& scanner, CalendarTime& time)
{
    return scanner.Digits(4, time.year) && scanner.Skip('-') && scanner.Digits(2, time.month) && scanner.Skip('-') &&
        scanner.Digits(2, time.day);
}

bool ReadTimeOfDay(Scanner& scanner, CalendarTime& time)
{
    // Seconds are optional, but a second colon demands them: "19:07" passes and "19:07:" fails.
    return scanner.Digits(2, time.hour) && scanner.Skip(':') && scanner.Digits(2, time.minute) &&
        (!scanner.Skip(':') || scanner.Digits(2, time.second));
}

TimeSpan ReadFraction(Scanner& scanner)
{
    std::int64_t ticks = 0;
    std::int64_t weight = TimeSpan::TicksPerSecond;
    // For "25" this adds 2 * 1'000'000 and 5 * 100'000, which is 2'500'000 ticks or a quarter of a
    // second. From the eighth digit on the weight is 0, so further digits are read but add
    // nothing.
    for (int digit = 0; scanner.Digits(1, digit);) {
        weight /= 10;
        ticks += digit * weight;
    }
    return TimeSpan::FromTicks(ticks);
}

std::optional<TimeSpan> ReadOffset(Scanner& scanner)
{
    const bool west = scanner.Skip('-');
    int hours = 0;
    int minutes = 0;
    if ((!west && !scanner.Skip('+')) || !scanner.Digits(2, hours))
        return std::nullopt;
    // Minutes may be missing only when the text ends right after the hours: "+01", "+0100" and
    // "+01:00" are the same, while "+01:" fails.
    if ((scanner.Skip(':') || !scanner.AtEnd()) && !scanner.Digits(2, minutes))
        return std::nullopt;
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return TimeSpan::FromMinutes((west ? -1 : 1) * (hours * 60 + minutes));
}

std::optional<DateTime> ReadZone(Scanner& scanner, const CalendarTime& time)
{
    if (scanner.AtEnd())
        return DateTime::FromCalendar(time, DateTimeKind::Local);
    const std::optional<DateTime> asUtc = DateTime::FromCalendar(time, DateTimeKind::Utc);
    if (!asUtc || scanner.Skip('Z'))
        return asUtc;
    const std::optional<TimeSpan> offset = ReadOffset(scanner);
    // The clock time was read as if it were UTC, so the offset comes off: 19:07 at +01:00 is 18:07
    // UTC.
    return offset ? std::optional((*asUtc - *offset).ToLocalTime()) : std::nullopt;
}

std::string OffsetText(TimeSpan offset)
{
    // Hours and minutes share the span's sign, so it is written once, from the whole span. That
    // keeps the minus of -00:30, whose hours are 0.
    return fmt::format(
        "{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()), std::abs(offset.Minutes()));
}

} // namespace

std::string DateTime::ToString() const
{
    // Old local times have offsets with seconds, which the text cannot hold; whole minutes keep the instant exact.
    const std::int64_t offsetMinutes = (ClockTicks() - utcTicks) / TimeSpan::TicksPerMinute;
    const TimeSpan offset = TimeSpan::FromTicks(offsetMinutes * TimeSpan::TicksPerMinute);
    // The shifted value is of UTC kind, so Calendar() does not add the zone's offset a second
    // time.
    const auto [year, month, day, hour, minute, second] = (ToUniversalTime() + offset).Calendar();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    if (const std::int64_t fraction = utcTicks % TimeSpan::TicksPerSecond)
        text += fmt::format(".{:07}", fraction);
    return text + (kind == DateTimeKind::Utc ? "Z" : OffsetText(offset));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    Scanner scanner(Utf8::Trim(text));
    CalendarTime time;
    if (!ReadDate(scanner, time) || ((scanner.Skip('T') || scanner.Skip(' ')) && !ReadTimeOfDay(scanner, time)))
        return std::nullopt;
    const TimeSpan fraction = scanner.Skip('.') ? ReadFraction(scanner) : TimeSpan();
    const std::optional<DateTime> result = ReadZone(scanner, time);
    return result && scanner.AtEnd() ? std::optional(*result + fraction) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseBinary(std::string_view text)
{
    text = Utf8::Trim(text);
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    return error == std::errc() && end == text.data() + text.size() ? FromBinary(packed) : std::nullopt;
}
