/*
 * Checks how numbers, money and durations are turned into text, how UTF-8 is decoded, cut and
 * trimmed, and what digests and identifiers look like. Most tests run through a table of inputs
 * and expected texts. The current culture is shared state, so the test that changes it also resets
 * it.
 */
#include "base/AppState.h"
#include "base/Guid.h"
#include "base/Sha256.h"
#include "base/format/MyUtilits.h"
#include "base/text/Culture.h"
#include "base/text/Utf8.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

TEST(CultureTest, FormatsNumberPatterns)
{
    // Halves round away from zero, judged by the short decimal form: 1.005f is stored slightly
    // below 1.005 and still gives 1.01. A negative number that rounds to zero loses its sign, and
    // a pattern without digit places comes out as it is.
    const std::tuple<float, const char*, const char*> cases[] = {{2.5f, "N0", "3"}, {-2.5f, "0", "-3"},
        {0.5f, "N0", "1"}, {0.049f, "0.#", "0"}, {999'999.5f, "N0", "1,000,000"}, {3e10f, "N0", "30,000,000,000"},
        {1.005f, "0.##", "1.01"}, {1.999f, "0.##", "2"}, {0.005f, "0.00", "0.01"}, {-0.001f, "0.00", "0.00"},
        {-0.0123f, "0.00%", "-1.23%"}, {0, "0.00%", "0.00%"}, {1234.5f, "N", "1,234.50"}, {1234.56f, "F1", "1234.6"},
        {1234.5f, "$#,0.0 each", "$1,234.5 each"}, {0.1f, "", "0.1"}, {7, "none", "none"}, {NAN, "N0", "NaN"}};
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(Culture::Invariant().Format(value, pattern), expected) << value << " as " << pattern;
    EXPECT_EQ(Culture::Invariant().Format(7, "D2"), "07");
    // This number has no positive counterpart in 64 bits, so simply negating it would overflow.
    EXPECT_EQ(Culture::Invariant().Format(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
}

TEST(CultureTest, UsesLocalSeparatorsWithLatinDigitsAndNoDirectionMarks)
{
    // Hindi groups by two digits after the first three. Tags that name no known language fall back
    // to the invariant form.
    const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "-1.234.567,50"},
        {"ru-RU", "-1\u00A0234\u00A0567,50"}, {"hi-IN", "-12,34,567.50"}, {"ar-EG", "-1,234,567.50"},
        {"fa-IR", "-1,234,567.50"}, {"he-IL", "-1,234,567.50"}, {"C", "-1,234,567.50"}, {"?!", "-1,234,567.50"}};
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(Culture(tag).Format(-1'234'567.5, "N2"), expected) << tag;
}

TEST(CultureTest, UpperCaseFollowsTheLanguage)
{
    // Turkish pairs i with the dotted İ, where other languages use I.
    EXPECT_EQ(Culture("tr-TR").ToUpper("iş"), "İŞ");
}

TEST(MyUtilitsTest, MoneyStepsAboveAMillionAndABillion)
{
    // The limits themselves still belong to the lower step: exactly a million is written out, and
    // exactly a billion is $1000M. Negative sums are not shortened.
    const std::pair<float, const char*> cases[] = {{0, "$0"}, {1e6f, "$1,000,000"}, {1.5e6f, "$1.5M"}, {1e9f, "$1000M"},
        {2.345678901e9f, "$2.35B"}, {5e12f, "$5000B"}, {-3e9f, "$-3,000,000,000"}};
    for (const auto& [money, expected] : cases)
        EXPECT_EQ(MyUtilits::FormatMoney(money, true), expected);

    Culture::SetCurrent("de-DE");
    EXPECT_EQ(MyUtilits::FormatMoney(1.5e6f, false), "1,5M");
    // Ends the German setting, which would otherwise leak into later tests; the next line confirms
    // it.
    AppStates::ResetAll();
    EXPECT_EQ(MyUtilits::FormatMoney(1.5e6f, false), "1.5M");
}

TEST(MyUtilitsTest, DurationsShowHoursOnlyFromTheFirstHour)
{
    // Seconds round up only late, somewhere between .6 and .8. Whole days are dropped: 25 hours
    // and 62 seconds show as 1:01:02.
    const std::pair<float, const char*> cases[] = {{0, "0:00"}, {59.6f, "0:59"}, {59.8f, "1:00"}, {3599.6f, "59:59"},
        {3599.8f, "1:00:00"}, {3600, "1:00:00"}, {25 * 3600 + 62, "1:01:02"}, {NAN, "0:00"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(MyUtilits::GetTimeString(seconds), expected) << seconds;
}

TEST(Utf8Test, BadBytesReadAsReplacementCharacters)
{
    // The last two bytes begin a three-byte character that never ends, and together give one
    // replacement. Encoding replaces a lone surrogate and a number beyond the Unicode range in the
    // same way.
    EXPECT_EQ(Utf8::Decode("a\xFF😀\xE2\x82"), U"a\uFFFD😀\uFFFD");
    EXPECT_EQ(Utf8::Encode(std::u32string{U'я', 0xD800, 0x110000}), "я\uFFFD\uFFFD");
}

TEST(Utf8Test, CutsOnlyBetweenCharacters)
{
    // Lengths count UTF-16 units, of which the emoji takes two: 1 + 2 + 1 = 4. A limit of 2 would
    // split it, so it is left out whole.
    EXPECT_EQ(Utf8::Utf16Length("я😀b"), 4U);
    EXPECT_EQ(Utf8::FirstUtf16("я😀b", 2), "я");
    EXPECT_EQ(Utf8::FirstUtf16("я😀b", 3), "я😀");
    EXPECT_EQ(Utf8::LastUtf16("я😀b", 2), "b");
    EXPECT_EQ(Utf8::LastUtf16("я😀b", 9), "я😀b");
    // The ends are byte offsets: e with its two-byte accent ends at 3, the four-byte emoji at 7
    // and b at 8.
    EXPECT_THAT(Utf8::TextElementEnds("e\u0301😀b"), testing::ElementsAre(3, 7, 8));
    EXPECT_THAT(Utf8::TextElementEnds({}), testing::IsEmpty());
    EXPECT_EQ(Utf8::Trim("\u3000\t a я\u00A0\n"), "a я");
    EXPECT_TRUE(Utf8::IsBlank(" \u2003"));
}

TEST(IdentifierTest, DigestsAndGuidsAreLowerCaseHexadecimal)
{
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A version 4 identifier without hyphens: 12 + 1 + 3 + 1 + 15 = 32 digits, with the version
    // and variant in their fixed places.
    EXPECT_THAT(Guid::New(), testing::MatchesRegex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
    EXPECT_NE(Guid::New(), Guid::New());
}

} // namespace
