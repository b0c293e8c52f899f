/*
 * Checks DateTime across a change to summer time, in parsing, in its packed form and at the ends
 * of the calendar. The fixture starts Clock on a time source that moves only by hand, so the
 * results don't depend on the machine's time or zone.
 */
#include "base/time/DateTime.h"

#include "base/AppState.h"
#include "base/time/Clock.h"
#include "base/time/TimeSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 2025-03-30 01:00 UTC, when the zone below goes from +01:00 to +02:00.
constexpr double SummerTimeBegins = 1'743'296'400;

class SpringInEurope : public ManualTime {
public:
    int UtcOffset(double unixSeconds) const override { return unixSeconds < SummerTimeBegins ? 3600 : 7200; }
};

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest()
    {
        // 13:00 UTC on 29 March, which is 14:00 local time.
        time.unixTime = SummerTimeBegins - 12 * 3600;
        Clock::Start(time);
    }

    // The body runs before the members are destroyed, so the reset comes while the time source
    // still lives.
    ~DateTimeTest() override { AppStates::ResetAll(); }

    SpringInEurope time;
};

TEST_F(DateTimeTest, SummerTimeMovesTheClockButNotElapsedTime)
{
    const DateTime before = DateTime::Now();
    EXPECT_EQ(before.ToString(), "2025-03-29T14:00:00+01:00");
    // Equality compares the moment, not the offset.
    EXPECT_EQ(before, DateTime::UtcNow());

    // The night loses an hour, so 24 hours after 14:00 it is 15:00. AddDays keeps the time of day
    // instead: from 19:00 to 19:00 only 23 hours pass. 01:30 lies before the change and gets the
    // old offset, although the present one is +02:00.
    time.Advance(24 * 3600);
    EXPECT_EQ((DateTime::Now() - before).TotalHours(), 24);
    EXPECT_EQ(before.AddHours(24).ToString(), "2025-03-30T15:00:00+02:00");
    EXPECT_EQ(before.At(19).AddDays(1).ToString(), "2025-03-30T19:00:00+02:00");
    EXPECT_EQ(DateTime::Now().At(1, 30).ToString(), "2025-03-30T01:30:00+01:00");
}

TEST_F(DateTimeTest, ReadsIsoTextInItsUsualVariants)
{
    // Z stays UTC, while other offsets become local time: 19:07:42-03:30 is 22:37:42 UTC, hence
    // 23:37:42+01:00. Digits beyond the seventh are cut off; rounding up would leave the year
    // 9999.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-05T19:07:42.1234567+01:00", "2025-03-05T19:07:42.1234567+01:00"},
        {"2025-03-05T19:07:42.5Z", "2025-03-05T19:07:42.5000000Z"},
        {"2025-03-05T19:07:42-0330", "2025-03-05T23:37:42+01:00"},
        {" 2025-07-05 19:07 ", "2025-07-05T19:07:00+02:00"},
        {"2024-02-29", "2024-02-29T00:00:00+01:00"},
        {"9999-12-31T23:59:59.99999999999Z", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::TryParse(text).value_or(DateTime::Min()).ToString(), expected);
    for (const char* text : {"", "soon", "2025-02-29", "0000-01-01", "2025-03-05T24:00", "2025-03-05T19",
             "2025-03-05T19:07:42+25:00", "2025-03-05T19:07:42Zx", "2025-3-5"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST_F(DateTimeTest, PackedFormHoldsUtcTicksUnderTheKindBits)
{
    constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(epoch.ToBinary(), UnixEpochTicks + (1LL << 62));
    // The local kind is the top bit, which in a signed number amounts to adding INT64_MIN. Without
    // kind bits, as in the next line, the ticks are read as local time of day.
    EXPECT_EQ(epoch.ToLocalTime().ToBinary(), UnixEpochTicks + INT64_MIN);
    EXPECT_EQ(DateTime::FromBinary(UnixEpochTicks)->ToString(), "1970-01-01T00:00:00+01:00");

    const DateTime now = DateTime::Now().AddSeconds(0.25);
    EXPECT_EQ(DateTime::TryParseBinary(now.ToBinaryText())->ToString(), now.ToString());
    // The nineteen-digit number fits into 64 bits, but the ticks under its kind bits lie beyond
    // the year 9999.
    for (const char* text : {"", "12x", "1.5", "9223372036854775807", "99999999999999999999"})
        EXPECT_FALSE(DateTime::TryParseBinary(text)) << text;
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar)
{
    EXPECT_EQ(DateTime::Now().AddSeconds(-INFINITY), DateTime::Min());
    EXPECT_EQ(DateTime::Now().AddSeconds(NAN), DateTime::Now());
    EXPECT_EQ(DateTime::Now().AddDays(INT32_MAX).AddHours(1e30).Calendar().year, 9999);
    EXPECT_EQ(DateTime::Min().ToString(), "0001-01-01T00:00:00Z");
}

} // namespace
