/*
 * Reads and cuts UTF-8 text by whole code points. The loops here step with Next, which moves
 * forward even on invalid bytes, so they end for any input. Positions are byte offsets while
 * lengths are counted in UTF-16 units, and the functions that return a view point into the
 * caller's text, which must outlive it.
 */
#include "base/text/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Utf8 {

char32_t Next(std::string_view text, std::size_t& position)
{
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(text.data(), position, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

std::u32string Decode(std::string_view text)
{
    std::u32string codePoints;
    // A code point takes at least one byte, so this is enough room.
    codePoints.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        codePoints += Next(text, position);
    return codePoints;
}

void Append(std::string& text, char32_t codePoint)
{
    // The macro below checks nothing, so surrogates and values above U+10FFFF must be replaced
    // first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = Replacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

std::string Encode(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        Append(text, codePoint);
    return text;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    // A code point above U+FFFF counts as two units.
    for (std::size_t position = 0; position < text.size();)
        units += U16_LENGTH(Next(text, position));
    return units;
}

std::string_view FirstUtf16(std::string_view text, std::size_t units)
{
    std::size_t taken = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        taken += U16_LENGTH(Next(text, position));
        // The character that crosses the limit is left out whole: of "a😀b", 2 units give only "a".
        if (taken > units)
            return text.substr(0, start);
    }
    return text;
}

std::string_view LastUtf16(std::string_view text, std::size_t units)
{
    std::size_t position = 0;
    // Drops characters from the front until the rest fits: "a😀b" has 4 units, and for 2 it loses
    // "a" and then "😀", leaving "b".
    for (std::size_t left = Utf16Length(text); left > units;)
        left -= U16_LENGTH(Next(text, position));
    return text.substr(position);
}

std::vector<std::size_t> TextElementEnds(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // ICU calls do nothing once the status holds an error, so one check covers both calls above.
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot split text into characters: ") + u_errorName(status));
    breaks->setText(source.getAlias(), status);

    std::vector<std::size_t> ends;
    // Over UTF-8 source text the boundaries are byte offsets. The start is not reported, so empty
    // text gives an empty list, and otherwise the last entry is the text's size.
    for (int end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next())
        ends.push_back(static_cast<std::size_t>(end));
    return ends;
}

bool IsWhiteSpace(char32_t codePoint)
{
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool ContainsWhiteSpace(std::string_view text)
{
    return std::ranges::any_of(Decode(text), IsWhiteSpace);
}

std::string_view Trim(std::string_view text)
{
    // Both start at the end, so that blank text gives an empty view.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (!IsWhiteSpace(Next(text, position))) {
            begin = std::min(begin, start);
            // Moves on with each visible character, so inner spaces stay: "  a b " gives bytes 2
            // to 5, "a b".
            end = position;
        }
    }
    return text.substr(begin, end - begin);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

} // namespace Utf8
