/*
 * Splits a format text into plain pieces and placeholders with one byte position that only moves
 * forward. ReadNext copies plain text until it meets a placeholder, then ReadItem reads index,
 * alignment and value format in that order; whatever does not fit ends in Fail, which throws.
 */
#include "localization/formatting/CompositeFormat.h"

#include "base/Exceptions.h"
#include "base/text/Utf8.h"
#include "localization/core/Ascii.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace {

/// Keeps a slip in a string table from allocating gigabytes of padding.
constexpr int MaxWidth = 999'999;

} // namespace

std::optional<FormatItem> CompositeFormat::ReadNext(std::string& plainText)
{
    while (position < format.size()) {
        const char character = format[position];
        // Doubled braces must be tested before single ones: "a{{b{0}" gives the plain text "a{b"
        // and then item 0.
        if (Skip("{{") || Skip("}}"))
            plainText += character;
        else if (character == '{')
            return ReadItem();
        else if (character == '}')
            Fail(position);
        else
            plainText += format[position++];
    }
    return std::nullopt;
}

FormatItem CompositeFormat::ReadItem()
{
    const std::size_t start = position++;
    SkipSpaces();
    // "{0,-5:N2}" gives index 0, alignment -5 and the value format "N2".
    FormatItem item{.index = ReadNumber(std::numeric_limits<int>::max(), start)};
    if (Skip(","))
        item.alignment = ReadAlignment(start);
    if (Skip(":"))
        item.valueFormat = ReadValueFormat();
    if (!Skip("}"))
        Fail(start);
    return item;
}

int CompositeFormat::ReadAlignment(std::size_t itemStart)
{
    SkipSpaces();
    if (Skip("-"))
        return -ReadNumber(MaxWidth, itemStart);
    Skip("+");
    return ReadNumber(MaxWidth, itemStart);
}

int CompositeFormat::ReadNumber(int limit, std::size_t itemStart)
{
    const std::string_view rest = format.substr(position);
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // from_chars accepts a minus sign, so the digit test is what rejects "{-1}" and "{0,--5}". On
    // empty input the error is seen first and front() is not reached.
    if (error != std::errc() || !Ascii::IsDigit(rest.front()) || number > limit)
        Fail(itemStart);
    position += end - rest.data();
    SkipSpaces();
    return number;
}

std::string_view CompositeFormat::ReadValueFormat()
{
    // Without a "}" the length comes out huge and substr takes the rest; ReadItem then fails at
    // the item's start.
    const std::string_view valueFormat = format.substr(position, format.find('}', position) - position);
    if (const std::size_t brace = valueFormat.find('{'); brace != std::string_view::npos)
        Fail(position + brace);
    position += valueFormat.size();
    return valueFormat;
}

bool CompositeFormat::Skip(std::string_view expected)
{
    if (!format.substr(position).starts_with(expected))
        return false;
    position += expected.size();
    return true;
}

void CompositeFormat::SkipSpaces()
{
    position = std::min(format.find_first_not_of(' ', position), format.size());
}

void CompositeFormat::Fail(std::size_t at) const
{
    // "Я}" fails at byte 2 and is reported as position 1.
    throw FormatException(
        fmt::format("Некорректный composite placeholder в позиции {}.", Utf8::Utf16Length(format.substr(0, at))));
}

std::string FormatItem::Align(std::string text) const
{
    const std::size_t width = std::abs(alignment);
    // "ab" with alignment 5 gets three spaces in front, with -5 three behind; a longer text is not
    // cut.
    if (const std::size_t length = Utf8::Utf16Length(text); length < width)
        text.insert(alignment > 0 ? 0 : text.size(), width - length, ' ');
    return text;
}
