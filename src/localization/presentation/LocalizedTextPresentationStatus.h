#pragma once

#include <string_view>

/// After a failure the component still shows what it showed before.
enum class LocalizedTextPresentationStatus {
    Applied,
    /// The component already showed this text in this direction; nothing was written.
    Unchanged,
    MissingRenderer,
    MissingLocalizationId,
    MissingFontStack,
    InvalidRichText,
    MissingRichTextModifier,
};

constexpr bool IsFailure(LocalizedTextPresentationStatus status)
{
    return status >= LocalizedTextPresentationStatus::MissingRenderer;
}

constexpr std::string_view ToString(LocalizedTextPresentationStatus status)
{
    constexpr std::string_view Names[] = {"Applied", "Unchanged", "MissingRenderer", "MissingLocalizationId",
        "MissingFontStack", "InvalidRichText", "MissingRichTextModifier"};
    return Names[static_cast<int>(status)];
}
