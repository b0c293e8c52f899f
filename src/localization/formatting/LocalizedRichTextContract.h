#pragma once

#include <string_view>

class RichText;

/// Flags.
enum class LocalizedRichTextTag { None = 0, Bold = 1, Italic = 2, Color = 4, Size = 8 };

constexpr LocalizedRichTextTag operator|(LocalizedRichTextTag left, LocalizedRichTextTag right)
{
    return static_cast<LocalizedRichTextTag>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasTag(LocalizedRichTextTag tags, LocalizedRichTextTag tag)
{
    return (tags | tag) == tags;
}

enum class LocalizedRichTextValidationError {
    None,
    MalformedTag,
    UnsupportedTag,
    InvalidAttribute,
    MismatchedClosingTag,
    UnclosedTag,
    NestingTooDeep,
    MissingRendererModifier,
};

struct LocalizedRichTextValidationResult {
    LocalizedRichTextValidationError Error = LocalizedRichTextValidationError::None;
    /// Where the faulty tag starts, in UTF-16 units; -1 when there is none.
    int Position = -1;
    LocalizedRichTextTag Tag = LocalizedRichTextTag::None;
    /// Every tag that was opened up to the fault, or in the whole text.
    LocalizedRichTextTag RequiredTags = LocalizedRichTextTag::None;

    bool IsValid() const { return Error == LocalizedRichTextValidationError::None; }
    bool operator==(const LocalizedRichTextValidationResult&) const = default;
};

/// The markup that a translation may use: <b>, <i>, <color=...> and <size=...>, properly nested.
/// A "<" that is not followed by a letter, or by "/" and a letter, is plain text.
namespace LocalizedRichTextContract {

inline constexpr int MaxNestingDepth = 16;

inline constexpr std::string_view SupportedColorNames[] = {"white", "black", "red", "green", "blue", "yellow", "cyan",
    "magenta", "orange", "purple", "gray", "grey", "lime", "brown", "pink", "navy", "teal", "olive", "maroon", "silver",
    "gold"};

inline constexpr LocalizedRichTextTag SupportedTags[] = {
    LocalizedRichTextTag::Bold, LocalizedRichTextTag::Italic, LocalizedRichTextTag::Color, LocalizedRichTextTag::Size};

/// Checks the grammar in one pass, without allocating.
LocalizedRichTextValidationResult Validate(std::string_view logicalText);

/// Also checks that the component has a modifier for every tag used. Throws ArgumentException for a null component.
LocalizedRichTextValidationResult ValidateForRenderer(std::string_view logicalText, const RichText* renderer);

constexpr LocalizedRichTextValidationResult Valid()
{
    return {};
}

constexpr LocalizedRichTextValidationResult Invalid(
    LocalizedRichTextValidationError error, int position, LocalizedRichTextTag tag, LocalizedRichTextTag requiredTags)
{
    return {error, position, tag, requiredTags};
}

} // namespace LocalizedRichTextContract
