#pragma once

#include <cstdint>

/// How the requests to present a text have ended so far.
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
