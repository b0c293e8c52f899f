/*
 * Takes separators, group sizes and letter case from ICU for one locale. The constructor
 * normalises the tag first and looks up symbols only if a name results; an empty name keeps the
 * defaults of NumberSymbols and stands for the invariant culture. SetCurrent stores a Culture that
 * Current hands out, and until then Current gives the invariant one.
 */
#include "base/text/Culture.h"

#include "base/AppState.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

AppState<std::optional<Culture>> current;

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

icu::Locale LocaleOf(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// For a language that it has no rules for, ICU would answer with those of the process's own locale.
bool HasRules(const icu::Locale& locale)
{
    int count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    return std::any_of(known, known + count,
        [&](const icu::Locale& other) { return std::strcmp(other.getLanguage(), locale.getLanguage()) == 0; });
}

std::string NormalName(std::string_view localeTag)
{
    // "de_DE.UTF-8" is cut to "de_DE" and becomes "de-DE", the form that forLanguageTag parses.
    std::string tag(localeTag.substr(0, localeTag.find_first_of(".@")));
    std::ranges::replace(tag, '_', '-');
    const icu::Locale locale = LocaleOf(tag);
    UErrorCode status = U_ZERO_ERROR;
    return HasRules(locale) ? locale.toLanguageTag<std::string>(status) : std::string();
}

NumberSymbols SymbolsOf(icu::Locale locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // Asks for the separators used with Latin digits, the digits that NumberFormat writes, even
    // where the region prefers others.
    locale.setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get());
    // A failed creation leaves a null pointer, which the cast passes on, so the default symbols
    // cover that case as well.
    if (!decimal)
        return {};
    const icu::DecimalFormatSymbols& symbols = *decimal->getDecimalFormatSymbols();
    // AppendWhole divides by the size of the later groups, so a size of 0 must not get through.
    // Hindi has 3 and then 2, as in 12,34,567; without a second size the first one repeats.
    const int firstGroup = decimal->getGroupingSize() > 0 ? decimal->getGroupingSize() : 3;
    return {.decimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
        .groupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
        .firstGroup = firstGroup,
        .laterGroups = decimal->getSecondaryGroupingSize() > 0 ? decimal->getSecondaryGroupingSize() : firstGroup};
}

} // namespace

Culture::Culture(std::string_view localeTag) : name(NormalName(localeTag))
{
    if (!name.empty())
        symbols = SymbolsOf(LocaleOf(name));
}

const Culture& Culture::Invariant()
{
    static const Culture invariant("");
    return invariant;
}

const Culture& Culture::Current()
{
    return *current ? **current : Invariant();
}

void Culture::SetCurrent(std::string_view localeTag)
{
    // Destroys the previous Culture, so keep no reference to its Name across this call.
    current->emplace(localeTag);
}

std::string Culture::ToUpper(std::string_view text) const
{
    // The language matters: Turkish turns "i" into "İ". The result may also be longer, as "ß"
    // becomes "SS".
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(name)));
}
