/*
 * Tests the reading of translation tables from the single line up to the whole library. The line
 * splitter is compared with a regular expression on every short line that four characters can
 * form. The library parser is then given whole tables, both odd but valid ones and faulty ones,
 * and has to replace whatever its two output arguments held before.
 */
#include "localization/StringExtension.h"
#include "localization/tables/CSVReader.h"
#include "localization/tables/LocalizationFallbackPolicy.h"

#include <gmock/gmock.h>
#include <unicode/regex.h>

using namespace Localization;

namespace {

/// The table format's definition, as a regular expression.
std::vector<std::string> SplitWithPattern(const std::string& line)
{
    UErrorCode status = U_ZERO_ERROR;
    static icu::RegexMatcher matcher(uR"re((?:((?=[,\r\n]+))|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re", 0, status);
    // The matcher refers to this string instead of copying it, so the string has to live until the
    // loop has ended.
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(line);
    std::vector<std::string> cells;
    // A group that took no part in the match gives an empty string, so joining the quoted and the
    // plain group yields whichever one matched.
    for (matcher.reset(input); matcher.find();)
        (matcher.group(2, status) + matcher.group(3, status)).toUTF8String(cells.emplace_back());
    return cells;
}

TEST(CSVReader, SplitsEveryShortLineAsThePatternDoes)
{
    std::vector<std::string> lines{""};
    for (std::size_t next = 0; next < lines.size(); ++next) {
        // This is a copy because the insert below may move the vector's contents. Lines shorter
        // than seven grow by one character, which gives 21,845 lines of zero to seven characters.
        const std::string line = lines[next];
        ASSERT_EQ(CSVReader::SplitCsvLine(line), SplitWithPattern(line)) << line;
        if (line.size() < 7)
            lines.insert(lines.end(), {line + "a", line + ",", line + "\"", line + "\n"});
    }
}

TEST(CSVReader, CopesWithAVeryLongCell)
{
    const std::string text(2'000'000, 'x');
    // Comparing inside EXPECT_TRUE keeps a failure from printing two million characters.
    EXPECT_TRUE(CSVReader::SplitCsvLine("key,\"" + text + "\"").at(1) == text);
}

TEST(LocalizationFallbackPolicy, ReadsQuotesLineEndsAndKeysWithoutText)
{
    Library library;
    std::string error = "stale";
    // Rows without text are dropped, so the second a is no duplicate, and A is a different key. A
    // line break ends the row even inside quotes: A keeps the opening quote and one, while the
    // rest becomes a key without text.
    ASSERT_TRUE(LocalizationFallbackPolicy::TryParseLibrary(
        "Welsh", "Id,Welsh\r\na,\"x, \"\"y\"\"\"\rb,\"\"\n\nc, z ,\nd,\ne\na,\nA,\"one\ntwo\"", library, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(library, (Library{{"a", "x, \"y\""}, {"b", "\""}, {"c", " z "}, {"A", "\"one"}}));
}

TEST(LocalizationFallbackPolicy, NamesTheFirstFaultAndKeepsNothing)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "", "localization ID is empty"},
        {"Welsh", "", "CSV is empty"},
        {"Welsh", "Id\na", "CSV must contain exactly two columns"},
        {"Welsh", "id,Welsh\na,b\nc,d,e", "CSV must contain exactly two columns"},
        {"Welsh", "id,Welsh\na,b", "CSV header does not match localization ID"},
        {"Welsh", "Id,Irish\na,b", "CSV header does not match localization ID"},
        {"Welsh", "Id,Welsh\na,b\n,c", "CSV contains a value without a key"},
        {"Welsh", "Id,Welsh\na,b\na,c", "CSV contains duplicate key a"},
        {"Welsh", "Id,Welsh\n\na,\n", "CSV contains no localization values"},
    };
    for (const auto& [id, csv, reason] : cases) {
        Library library{{"stale", "text"}};
        std::string error;
        EXPECT_FALSE(LocalizationFallbackPolicy::TryParseLibrary(id, csv, library, error));
        EXPECT_EQ(error, reason);
        EXPECT_TRUE(library.empty()) << reason;
    }
}

TEST(StringExtension, TurnsTypedLineBreaksIntoRealOnes)
{
    EXPECT_EQ(ParceNewLine("a\\n\\nb\\"), "a\n\nb\\");
    EXPECT_EQ(ParceNewLine(""), "");
}

} // namespace
