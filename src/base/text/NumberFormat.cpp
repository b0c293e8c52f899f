/*
 * Formats numbers by handling their decimal digits as text. FormatNumber turns the value into a
 * Decimal, ParsePattern turns the pattern into limits on digits, and FormatDecimal joins the two:
 * it shifts the point for a percentage, rounds, and then writes sign, prefix, whole part, decimals
 * and suffix. That order matters, since rounding must see the shifted point and the sign must see
 * the rounded digits: -0.001 in "0.00" gives "0.00".
 */
#include "base/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// More than the shortest form of any double needs, whose last digit stands at most 324 places
// after the point, so an empty pattern rounds nothing away.
constexpr int AllDecimals = 400;

struct Pattern {
    std::string_view prefix;
    std::string_view suffix;
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

/// A number in decimal digits. Rounding these, not the binary value, makes 1.005 round as a reader expects.
struct Decimal {
    bool negative = false;
    std::string digits;
    /// How many of the digits stand before the separator; may lie outside them.
    int point = 0;

    // Reads as if endless zeros stood on both sides, which supplies all padding: 1500.0 is held as
    // "15" with point 4, and indexes 2 and 3 give its last two zeros.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    // No digits at all, as Round may leave, count as zero too.
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

int Count(std::string_view text, char character)
{
    return static_cast<int>(std::ranges::count(text, character));
}

std::optional<Pattern> ParseLetterPattern(std::string_view text)
{
    // One letter and at most two digits. The text must not be empty, which ParsePattern has ruled
    // out.
    if (text.size() > 3 || text.find_first_not_of("0123456789", 1) != std::string_view::npos)
        return std::nullopt;
    // from_chars leaves this alone when no digits follow, so "N" means "N2". "D" alone asks for
    // one digit.
    int count = 2;
    std::from_chars(text.data() + 1, text.data() + text.size(), count);
    switch (text.front()) {
    case 'N':
    case 'n': return Pattern{.leastDecimals = count, .mostDecimals = count, .grouped = true};
    case 'F':
    case 'f': return Pattern{.leastDecimals = count, .mostDecimals = count};
    case 'D':
    case 'd': return Pattern{.leastWholeDigits = text.size() > 1 ? std::max(count, 1) : 1};
    default: return std::nullopt;
    }
}

std::optional<Pattern> ParseDigitPattern(std::string_view text)
{
    const std::size_t begin = text.find_first_of("0#");
    if (begin == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = text.find_last_of("0#") + 1;
    // A point after the last digit mark belongs to the suffix, and min keeps it there. "#,0.0#"
    // splits into "#,0" and ".0#": one whole digit at least, one to two decimals, grouped.
    const std::size_t point = std::min(text.find('.', begin), end);
    const std::string_view whole = text.substr(begin, point - begin);
    const std::string_view decimals = text.substr(point, end - point);
    return Pattern{.prefix = text.substr(0, begin),
        .suffix = text.substr(end),
        .leastWholeDigits = Count(whole, '0'),
        .leastDecimals = Count(decimals, '0'),
        .mostDecimals = Count(decimals, '0') + Count(decimals, '#'),
        .grouped = Count(whole, ',') > 0,
        .percent = Count(text, '%') > 0};
}

std::optional<Pattern> ParsePattern(std::string_view text)
{
    if (text.empty())
        return Pattern{.mostDecimals = AllDecimals};
    const std::optional<Pattern> pattern = ParseLetterPattern(text);
    return pattern ? pattern : ParseDigitPattern(text);
}

Decimal ToDecimal(std::int64_t value)
{
    // Dropping the sign from the text avoids negating the lowest int64, which would overflow.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return {.negative = value < 0, .digits = digits, .point = static_cast<int>(digits.size())};
}

template <class Real>
Decimal ToDecimal(Real value)
{
    char buffer[32];
    // Without a precision, to_chars gives the fewest digits that identify the value in its own
    // type. At most 17 digits, a point and an exponent fit easily in the buffer.
    char* const end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    char* const exponentMark = std::find(buffer, end, 'e');
    Decimal number{.negative = value < 0, .digits = std::string(buffer, exponentMark)};
    std::erase(number.digits, '.');
    // 123.4 comes as "1.234e+02", giving the digits "1234" and point 3.
    number.point = std::stoi(std::string(exponentMark + 1, end)) + 1;
    return number;
}

void Round(Decimal& number, int decimals)
{
    // The number of leading digits that stay. It is negative when rounding ends left of the first
    // digit; DigitAt then gives '0' and nothing remains.
    const int kept = number.point + decimals;
    if (kept >= std::ssize(number.digits))
        return;
    const bool up = number.DigitAt(kept) >= '5';
    number.digits.resize(std::max(kept, 0));
    if (!up)
        return;
    // Trailing nines would turn to zeros, which DigitAt supplies anyway, so they are dropped and
    // the digit before them goes up. For 9.96 to one decimal, "99" vanishes, "0" with point 2
    // takes its place and becomes "1", which reads as 10.
    number.digits.erase(number.digits.find_last_not_of('9') + 1);
    if (number.digits.empty()) {
        number.digits += '0';
        ++number.point;
    }
    ++number.digits.back();
}

void AppendWhole(std::string& text, const Decimal& number, const Pattern& pattern, const NumberSymbols& symbols)
{
    // Zero ignores its point, which a percentage has moved to 3 and which would show "000%".
    const int count = std::max(number.IsZero() ? 0 : number.point, pattern.leastWholeDigits);
    for (int left = count - 1; left >= 0; --left) {
        text += number.DigitAt(number.point - 1 - left);
        // `left` is how many whole digits are still to come. With groups of 3 and then 2, 1234567
        // gets separators at 5 and 3 left: 12,34,567.
        if (pattern.grouped && left >= symbols.firstGroup && (left - symbols.firstGroup) % symbols.laterGroups == 0)
            text += symbols.groupSeparator;
    }
}

void AppendDecimals(std::string& text, const Decimal& number, const Pattern& pattern, const NumberSymbols& symbols)
{
    int count = pattern.mostDecimals;
    // Trims zeros only down to the least number of decimals: 1.5 in "0.0##" gives "1.5", and 2 in
    // "0.##" gives "2" with no separator.
    while (count > pattern.leastDecimals && number.DigitAt(number.point + count - 1) == '0')
        --count;
    if (count > 0)
        text += symbols.decimalSeparator;
    for (int index = 0; index < count; ++index)
        text += number.DigitAt(number.point + index);
}

std::string FormatDecimal(Decimal number, std::string_view patternText, const NumberSymbols& symbols)
{
    const std::optional<Pattern> pattern = ParsePattern(patternText);
    // A text that is no pattern is returned as it stands, without the number.
    if (!pattern)
        return std::string(patternText);
    // Moving the point multiplies by 100 exactly: 0.125 in "0.0%" gives "12.5%".
    if (pattern->percent)
        number.point += 2;
    Round(number, pattern->mostDecimals);

    std::string text = number.negative && !number.IsZero() ? "-" : "";
    text += pattern->prefix;
    AppendWhole(text, number, *pattern, symbols);
    AppendDecimals(text, number, *pattern, symbols);
    return text += pattern->suffix;
}

template <class Real>
std::string FormatReal(Real value, std::string_view pattern, const NumberSymbols& symbols)
{
    // NaN and infinity have no digits or exponent for ToDecimal to split, so they must leave here,
    // whatever the pattern.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-∞" : "∞";
    return FormatDecimal(ToDecimal(value), pattern, symbols);
}

} // namespace

std::string FormatNumber(float value, std::string_view pattern, const NumberSymbols& symbols)
{
    // Staying in float keeps 0.1f as "0.1"; widened to double it would show 0.10000000149011612.
    return FormatReal(value, pattern, symbols);
}

std::string FormatNumber(double value, std::string_view pattern, const NumberSymbols& symbols)
{
    return FormatReal(value, pattern, symbols);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern, const NumberSymbols& symbols)
{
    return FormatDecimal(ToDecimal(value), pattern, symbols);
}
