/*
 * Writes a text and its direction to a component only when they differ from what it shows, and
 * keeps counts of how requests end. The remembered key does not decide whether to write; it only
 * separates hits from misses. Thus a changed font size with the same text is a miss that still
 * ends as Unchanged.
 */
#include "localization/presentation/LocalizedTextPresentationCache.h"

#include "engine/text/RichText.h"

LocalizedTextPresentationStatus LocalizedTextPresentationCache::Present(RichText& renderer,
    std::string_view localizationId, std::string_view logicalText, LocalizedTextDirectionPolicy directionPolicy,
    LogicalTextDirection logicalDirection, LocalizedTextSegmentMetadata segmentMetadata)
{
    const TextDirection direction =
        logicalDirection == LogicalTextDirection::RightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    // The component itself is asked, so a text that other code has replaced is written again even
    // when the request is the same as before.
    const bool isShown = renderer.GetBaseDirection() == direction && renderer.GetText() == logicalText;
    Remember(renderer,
        {std::string(localizationId), std::string(logicalText), directionPolicy, logicalDirection, segmentMetadata,
            LocalizedTextRendererSettings::Capture(renderer)},
        isShown);
    Record(isShown ? unchangedCount : appliedCount);
    if (isShown)
        return LocalizedTextPresentationStatus::Unchanged;
    renderer.SetBaseDirection(direction);
    renderer.SetText(logicalText);
    return LocalizedTextPresentationStatus::Applied;
}

bool LocalizedTextPresentationCache::Invalidate(const Ref<RichText>& renderer)
{
    // This forgets the entry without touching the component. An entry left by a destroyed
    // component is removed too, but not counted.
    const auto removed = entries.extract(renderer.Get());
    if (!removed || !removed.mapped().Renderer)
        return false;
    ++invalidationCount;
    return true;
}

LocalizedTextPresentationDiagnostics LocalizedTextPresentationCache::Diagnostics() const
{
    return {requestCount, cacheHitCount, cacheMissCount, invalidationCount, appliedCount, unchangedCount,
        missingRendererCount, missingLocalizationIdCount, missingFontStackCount, invalidRichTextCount,
        missingRichTextModifierCount};
}

void LocalizedTextPresentationCache::Record(Counter& outcome)
{
    ++requestCount;
    ++outcome;
}

void LocalizedTextPresentationCache::Remember(RichText& renderer, LocalizedTextPresentationKey key, bool isShown)
{
    // The sweep must come before the lookup: a new entry has an empty reference, so a later sweep
    // would erase it and leave `entry` dangling.
    ForgetDestroyedRenderers();
    // An entry whose reference is empty is new, or was left at this address by a destroyed component.
    Entry& entry = entries[&renderer];
    if (entry.Renderer && entry.Key == key && isShown) {
        ++cacheHitCount;
        return;
    }
    ++cacheMissCount;
    // A first request is a miss only; replacing a live entry also counts as an invalidation.
    if (entry.Renderer)
        ++invalidationCount;
    entry = {renderer, std::move(key)};
}

/// Runs only when the table has doubled, so that it costs a constant for each entry.
void LocalizedTextPresentationCache::ForgetDestroyedRenderers()
{
    if (entries.size() <= nextSweepSize)
        return;
    std::erase_if(entries, [](const auto& slot) { return !slot.second.Renderer; });
    // With 3 entries left the next sweep waits until there are more than 6.
    nextSweepSize = 2 * entries.size();
}
