#pragma once

#include "base/Ref.h"
#include "localization/presentation/LocalizedTextPresentationDiagnostics.h"
#include "localization/presentation/LocalizedTextPresentationKey.h"
#include "localization/presentation/LocalizedTextPresentationStatus.h"

#include <atomic>
#include <unordered_map>

/// Remembers the last request of each component, and counts every request and outcome. An entry does not outlive its
/// component. Only the counts may be read from another thread.
class LocalizedTextPresentationCache {
public:
    /// Writes only when the component shows another text or direction; the entry decides only between hit and miss.
    LocalizedTextPresentationStatus Present(RichText& renderer, std::string_view localizationId,
        std::string_view logicalText, LocalizedTextDirectionPolicy directionPolicy,
        LogicalTextDirection logicalDirection, LocalizedTextSegmentMetadata segmentMetadata);

    /// False when the component had no entry.
    bool Invalidate(const Ref<RichText>& renderer);

    void RecordMissingRenderer() { Record(missingRendererCount); }
    void RecordMissingLocalizationId() { Record(missingLocalizationIdCount); }
    void RecordMissingFontStack() { Record(missingFontStackCount); }
    void RecordInvalidRichText() { Record(invalidRichTextCount); }
    void RecordMissingRichTextModifier() { Record(missingRichTextModifierCount); }

    LocalizedTextPresentationDiagnostics Diagnostics() const;

private:
    using Counter = std::atomic<std::int64_t>;

    struct Entry {
        Ref<RichText> Renderer;
        LocalizedTextPresentationKey Key;
    };

    void Record(Counter& outcome);
    void Remember(RichText& renderer, LocalizedTextPresentationKey key, bool isShown);
    void ForgetDestroyedRenderers();

    std::unordered_map<const RichText*, Entry> entries;
    size_t nextSweepSize = 0;
    Counter requestCount = 0;
    Counter cacheHitCount = 0;
    Counter cacheMissCount = 0;
    Counter invalidationCount = 0;
    Counter appliedCount = 0;
    Counter unchangedCount = 0;
    Counter missingRendererCount = 0;
    Counter missingLocalizationIdCount = 0;
    Counter missingFontStackCount = 0;
    Counter invalidRichTextCount = 0;
    Counter missingRichTextModifierCount = 0;
};
