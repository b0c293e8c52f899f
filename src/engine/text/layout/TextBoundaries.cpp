/*
 * Finds grapheme ends and possible line ends with ICU break iterators. Each function opens its
 * iterator on first use and keeps it, and Collect() points it at the new text on every call. That
 * makes the iterators shared state, so calls must not overlap. Lines() then removes the breaks
 * that StayTogether() rejects.
 */
#include "engine/text/layout/TextBoundaries.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <stdexcept>
#include <string>

namespace {

icu::LocalUBreakIteratorPointer OpenIterator(UBreakIteratorType type, const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer iterator(ubrk_open(type, locale, nullptr, 0, &status));
    // Warnings pass, such as the one ICU gives when it falls back to its default locale data.
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot load the text boundary rules: ") + u_errorName(status));
    return iterator;
}

std::vector<int> Collect(UBreakIterator* iterator, std::u16string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, text.data(), static_cast<int>(text.size()), &status);
    std::vector<int> boundaries;
    boundaries.reserve(text.size());
    // The iterator stands at 0 after the text is set, so the first step already moves past it. An
    // empty text gives an empty list.
    for (int at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
        boundaries.push_back(at);
    return boundaries;
}

/// Korean and Burmese put spaces between phrases, but the default rules also break inside them.
bool BreaksOnlyAtSpaces(char16_t unit)
{
    return (uscript_hasScript(unit, USCRIPT_HANGUL) && u_isalpha(unit)) || uscript_hasScript(unit, USCRIPT_MYANMAR);
}

/// The default rules would part "+$5" after its sign and "$5/s" after its slash.
bool StayTogether(char16_t before, char16_t after)
{
    const bool isSign = before == u'+' || before == u'-' || before == u'−';
    // Nothing may break after a slash, so "and/or" stays whole as well.
    return (isSign && u_charType(after) == U_CURRENCY_SYMBOL) || before == u'/' ||
        (BreaksOnlyAtSpaces(before) && BreaksOnlyAtSpaces(after));
}

} // namespace

std::vector<int> TextBoundaries::Graphemes(std::u16string_view text)
{
    static const auto iterator = OpenIterator(UBRK_CHARACTER, "");
    return Collect(iterator.getAlias(), text);
}

std::vector<int> TextBoundaries::Lines(std::u16string_view text)
{
    static const auto iterator = OpenIterator(UBRK_LINE, "@lb=strict");
    std::vector<int> boundaries = Collect(iterator.getAlias(), text);
    // The last boundary equals the length and has no unit after it, so it is kept without a test.
    // `at - 1` stays in range because 0 is not in the list.
    std::erase_if(boundaries, [&](size_t at) { return at < text.size() && StayTogether(text[at - 1], text[at]); });
    return boundaries;
}
