/*
 * Checks one translated text at a time against its English source, for encoding, placeholders,
 * rich-text tags and glyphs. The constructor loads the language's font stack, which the glyph
 * check needs; the other checks work from the texts alone. Each check returns a complaint or an
 * empty string, and Check runs all four and keeps the complaints, so one text can have several
 * faults.
 */
#include "tables/TextChecker.h"

#include "base/Exceptions.h"
#include "base/text/Utf8.h"
#include "engine/text/fonts/FontStack.h"
#include "localization/fonts/LocalizedFontStackCatalog.h"
#include "localization/formatting/CompositeFormat.h"
#include "localization/formatting/LocalizedRichTextContract.h"
#include "localization/formatting/LocalizedTextFormatter.h"

#include <fmt/ranges.h>
#include <unicode/uchar.h>

#include <optional>
#include <set>

namespace {

/// Nothing when a placeholder is malformed.
std::optional<std::set<int>> PlaceholdersOf(std::string_view text)
{
    // A set, so order and repeats do not matter: "{1} of {0}" agrees with "{0}: {1}".
    std::set<int> indices;
    std::string plainText;
    CompositeFormat reader(text);
    try {
        while (const std::optional<FormatItem> item = reader.ReadNext(plainText))
            indices.insert(item->index);
    } catch (const FormatException&) {
        return std::nullopt;
    }
    return indices;
}

// Each check gives its complaint, or nothing.

std::string CheckEncoding(std::string_view text)
{
    // A replacement character in the decoded text is taken as a sign of bad bytes, so one written
    // in the text on purpose is refused too.
    if (Utf8::Decode(text).find(Utf8::Replacement) != std::u32string::npos)
        return "is not valid UTF-8";
    return LocalizedTextFormatter::ContainsDirectionalControls(text) ? "holds a directional control" : "";
}

std::string CheckPlaceholders(std::string_view text, std::string_view english)
{
    const auto found = PlaceholdersOf(text);
    const auto expected = PlaceholdersOf(english);
    if (!found)
        return "has a malformed placeholder";
    // If the English text is itself malformed, the comparison is skipped; the fault shows up when
    // the English table is checked.
    if (expected && found != expected)
        return fmt::format("has the placeholders {} where English has {}", *found, *expected);
    return {};
}

std::string CheckRichText(std::string_view text, std::string_view english)
{
    const LocalizedRichTextValidationResult result = LocalizedRichTextContract::Validate(text);
    if (!result.IsValid())
        return fmt::format("has an invalid rich-text tag at position {}", result.Position);
    // Only where English has a tag is the text known to be shown by something that understands it.
    const LocalizedRichTextTag allowed = LocalizedRichTextContract::Validate(english).RequiredTags;
    return HasTag(allowed, result.RequiredTags) ? "" : "uses a rich-text tag that English does not";
}

} // namespace

TextChecker::TextChecker(std::string_view localizationId)
{
    // Throwing here means that CheckGlyphs runs only after a successful load.
    if (!LocalizedFontStackCatalog::TryLoad(localizationId, fontStack))
        throw std::runtime_error(fmt::format("The font stack of {} cannot be loaded.", localizationId));
}

std::vector<std::string> TextChecker::Check(std::string_view text, std::string_view english) const
{
    std::vector<std::string> faults{
        CheckEncoding(text), CheckPlaceholders(text, english), CheckRichText(text, english), CheckGlyphs(text)};
    std::erase(faults, "");
    return faults;
}

std::string TextChecker::CheckGlyphs(std::string_view text) const
{
    // Lists each missing character once, in order of code point, however often the text uses it.
    std::set<std::uint32_t> missing;
    for (const char32_t character : Utf8::Decode(text)) {
        // Joiners and their like steer the shaper and are never drawn.
        const bool drawn = !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
        if (drawn && !fontStack->Find({&character, 1}))
            missing.insert(character);
    }
    // The format applies to each number in turn: 0xE9 and 0x142 give "U+00E9, U+0142".
    return missing.empty() ? "" : fmt::format("has no glyph for U+{:04X}", fmt::join(missing, ", U+"));
}
