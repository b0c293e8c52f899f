/*
 * Checks that a text's tags are well formed, known and properly nested, and collects which ones it
 * uses. Run goes from one "<" to the next, skips those that cannot begin a tag and hands the
 * others to ReadTag, which passes what it has parsed to Open or Close. These two share a stack of
 * open tags, and the first error ends the pass.
 */
#include "localization/formatting/LocalizedRichTextContract.h"

#include "base/text/Utf8.h"
#include "localization/core/Ascii.h"

#include <unicode/uchar.h>

#include <array>
#include <charconv>
#include <optional>

namespace LocalizedRichTextContract {
namespace {

using Tag = LocalizedRichTextTag;
using Error = LocalizedRichTextValidationError;
using Result = LocalizedRichTextValidationResult;
using Attribute = std::optional<std::string_view>;

constexpr std::size_t NotFound = std::string_view::npos;

/// `rest` is what follows a "<". The test is made on one UTF-16 unit, so no letter beyond the basic plane counts.
bool LooksLikeTagStart(std::string_view rest)
{
    // The slash of a closing tag is stepped over first. "<3", "a < b" and a "<" at the end stay
    // plain text.
    std::size_t position = rest.starts_with('/') ? 1 : 0;
    if (position >= rest.size())
        return false;
    const auto first = static_cast<UChar32>(Utf8::Next(rest, position));
    return U_IS_BMP(first) && u_isalpha(first);
}

// The name is compared whole and untrimmed: "<color =#fff>" is unsupported, whereas "<color=
// #fff>" passes, since ReadTag trims the value.
Tag ParseTag(std::string_view name)
{
    if (Ascii::EqualsIgnoreCase(name, "b"))
        return Tag::Bold;
    if (Ascii::EqualsIgnoreCase(name, "i"))
        return Tag::Italic;
    if (Ascii::EqualsIgnoreCase(name, "color"))
        return Tag::Color;
    return Ascii::EqualsIgnoreCase(name, "size") ? Tag::Size : Tag::None;
}

bool IsSupportedColor(std::string_view value)
{
    if (!value.starts_with('#'))
        return std::ranges::any_of(
            SupportedColorNames, [&](auto name) { return Ascii::EqualsIgnoreCase(name, value); });
    // The sizes include the "#", so 3, 6 or 8 hex digits may follow: "#fff" passes, "#ffff" does
    // not.
    return (value.size() == 4 || value.size() == 7 || value.size() == 9) &&
        value.find_first_not_of("0123456789abcdefABCDEF", 1) == NotFound;
}

bool IsPositiveInteger(std::string_view value)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be read: "12px" stops early, "+5" does not parse, a number beyond int
    // gives an error, and "0" fails the last test.
    return error == std::errc() && end == value.data() + value.size() && number > 0;
}

bool HasValidAttribute(Tag tag, Attribute attribute)
{
    if (tag == Tag::Color)
        return attribute && IsSupportedColor(*attribute);
    if (tag == Tag::Size)
        return attribute && IsPositiveInteger(*attribute);
    // "<b=>" is refused as well: its attribute is empty but present.
    return !attribute;
}

/// One pass over one text. Positions are in bytes until they are reported.
class Validator {
public:
    explicit Validator(std::string_view text) : text(text) {}

    Result Run()
    {
        for (std::size_t start = text.find('<'); start != NotFound; start = text.find('<', start + 1)) {
            if (!LooksLikeTagStart(text.substr(start + 1)))
                continue;
            // A valid tag holds no further "<", so the search can go on from its start.
            if (const Result result = ReadTag(start); !result.IsValid())
                return result;
        }
        // The innermost open tag is reported: "<b><i>" gives Italic at position 3.
        if (depth > 0)
            return Fail(Error::UnclosedTag, openTags[depth - 1]);
        return {.RequiredTags = requiredTags};
    }

private:
    struct OpenTag {
        Tag tag = Tag::None;
        std::size_t position = 0;
    };

    Result ReadTag(std::size_t start)
    {
        const std::size_t end = text.find('>', start);
        if (end == NotFound)
            return Fail(Error::MalformedTag, {Tag::None, start});
        const bool closing = text[start + 1] == '/';
        // "</b>" gives "b". The "b/" of "<b/>" and the "b " of "<b >" are both refused below.
        const std::string_view content = text.substr(0, end).substr(start + (closing ? 2 : 1));
        // The content starts with a letter, so trimming can only shorten its end.
        if (content.ends_with('/') || Utf8::Trim(content) != content)
            return Fail(Error::MalformedTag, {Tag::None, start});

        const std::size_t equals = content.find('=');
        const OpenTag found{ParseTag(content.substr(0, equals)), start};
        if (found.tag == Tag::None)
            return Fail(Error::UnsupportedTag, found);
        const Attribute attribute = equals == NotFound ? Attribute() : Utf8::Trim(content.substr(equals + 1));
        return closing ? Close(found, attribute) : Open(found, attribute);
    }

    Result Open(OpenTag found, Attribute attribute)
    {
        if (!HasValidAttribute(found.tag, attribute))
            return Fail(Error::InvalidAttribute, found);
        // Recorded before the depth test, so a NestingTooDeep result has this tag among the
        // required ones too.
        requiredTags = requiredTags | found.tag;
        if (depth == openTags.size())
            return Fail(Error::NestingTooDeep, found);
        openTags[depth++] = found;
        return Valid();
    }

    Result Close(OpenTag found, Attribute attribute)
    {
        if (attribute)
            return Fail(Error::MalformedTag, found);
        // The depth is tested first, as there is nothing to pop at zero. In "<b><i></b>" the pop
        // gives Italic against Bold, an error at position 6.
        if (depth == 0 || openTags[--depth].tag != found.tag)
            return Fail(Error::MismatchedClosingTag, found);
        return Valid();
    }

    Result Fail(Error error, OpenTag at) const
    {
        return Invalid(error, static_cast<int>(Utf8::Utf16Length(text.substr(0, at.position))), at.tag, requiredTags);
    }

    std::string_view text;
    std::array<OpenTag, MaxNestingDepth> openTags;
    // How many entries of openTags are in use; those beyond it are ignored and overwritten by
    // later tags.
    std::size_t depth = 0;
    Tag requiredTags = Tag::None;
};

} // namespace

LocalizedRichTextValidationResult Validate(std::string_view logicalText)
{
    // Each text needs a new Validator, as Run does not reset the stack or the collected tags.
    return Validator(logicalText).Run();
}

} // namespace LocalizedRichTextContract
