#pragma once

#include <cstdint>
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

/// Each count is whole, but together they need not be of one moment.
struct LocalizedTextPresentationDiagnostics {
    std::int64_t RequestCount = 0;
    std::int64_t CacheHitCount = 0;
    std::int64_t CacheMissCount = 0;
    std::int64_t InvalidationCount = 0;
    std::int64_t AppliedCount = 0;
    std::int64_t UnchangedCount = 0;
    std::int64_t MissingRendererCount = 0;
    std::int64_t MissingLocalizationIdCount = 0;
    std::int64_t MissingFontStackCount = 0;
    std::int64_t InvalidRichTextCount = 0;
    std::int64_t MissingRichTextModifierCount = 0;

    bool operator==(const LocalizedTextPresentationDiagnostics&) const = default;
};
