/*
 * Shares the loaded bold fonts among all groups, with one counted entry for each resource path. A
 * group holds at most one path at a time: acquiring another gives up the old one first. An entry
 * whose count reaches zero is only marked, and Tick() removes it once its frame has come.
 */
#include "localization/fonts/LocalizedBoldFontGroup.h"

#include "base/AppState.h"
#include "base/Log.h"
#include "engine/text/fonts/Font.h"
#include "localization/fonts/DeferredRelease.h"
#include "localization/fonts/LocalizedFontProfileRuntimeOwner.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace {

// Languages may share a path. ChineseSimplified and WuChinese then use one entry and one count, so
// switching between them loads nothing.
constexpr std::pair<std::string_view, std::string_view> FontResourcePaths[] = {
    {"ChineseSimplified", "LocalizationFonts/SourceHanSansCN-Bold"},
    {"WuChinese", "LocalizationFonts/SourceHanSansCN-Bold"},
    {"ChineseTraditional", "LocalizationFonts/SourceHanSansTW-Bold"},
    {"YueChinese", "LocalizationFonts/SourceHanSansHK-Bold"},
    {"Japanese", "LocalizationFonts/SourceHanSansJP-Bold"},
    {"Korean", "LocalizationFonts/SourceHanSansKR-Bold"},
    {"Thai", "LocalizationFonts/NotoSansThai-Bold"},
    {"Amharic", "LocalizationFonts/NotoSansEthiopic-Bold"},
    {"Tigrinya", "LocalizationFonts/NotoSansEthiopic-Bold"},
    {"Sinhala", "LocalizationFonts/NotoSansSinhala-Bold"},
    {"Burmese", "LocalizationFonts/NotoSansMyanmar-Bold"},
    {"Khmer", "LocalizationFonts/NotoSansKhmer-Bold"},
};

struct LoadedFontState : DeferredRelease {
    std::shared_ptr<::Font> Font;
};

// The keys are views into FontResourcePaths, whose text lasts as long as the program.
AppState<std::map<std::string_view, LoadedFontState>> LoadedFontStates;
AppState<std::set<std::string>> ReportedMissingFonts;

/// Empty for a language without a bold font of its own.
std::string_view FontPathOf(std::string_view localizationId)
{
    for (const auto& [id, path] : FontResourcePaths) {
        if (id == localizationId)
            return path;
    }
    return {};
}

LoadedFontState* FindState(std::string_view path)
{
    const auto found = LoadedFontStates->find(path);
    return found == LoadedFontStates->end() ? nullptr : &found->second;
}

std::shared_ptr<Font> LoadFontResource(std::string_view localizationId, std::string_view path)
{
    std::shared_ptr<Font> font = Font::Load(path);
    // A failed load is tried again on each request, but the set lets only the first failure for an
    // id be logged.
    if (!font && ReportedMissingFonts->emplace(localizationId).second) {
        Log::Error(fmt::format(
            "Localized bold font {} is missing for {}. Using the original project font.", path, localizationId));
    }
    return font;
}

void ReleaseFont(std::string_view path)
{
    // An empty path has no entry, so a group without a font releases nothing.
    if (LoadedFontState* state = FindState(path))
        state->ReleaseReference();
}

} // namespace

std::shared_ptr<Font> LocalizedBoldFontGroup::LoadFont(std::string_view localizationId)
{
    const std::string_view path = FontPathOf(localizationId);
    return path.empty() ? nullptr : LoadFontResource(localizationId, path);
}

std::shared_ptr<Font> LocalizedBoldFontGroup::AcquireFont(std::string_view localizationId)
{
    const std::string_view path = FontPathOf(localizationId);
    const LoadedFontState* loaded = FindState(path);
    // The group already holds this font. Counting it again would leave one reference that its
    // single release could not take back.
    if (loaded && path == activeFontPath)
        return loaded->Font;
    // This only lowers the count and may mark the entry, without erasing it, so `loaded` still
    // points to a valid entry below.
    ReleaseActiveFont();
    std::shared_ptr<Font> font = loaded ? loaded->Font : LoadFont(localizationId);
    if (!font)
        return nullptr;
    LoadedFontState& state = (*LoadedFontStates)[path];
    state.Font = font;
    // Also clears a pending release, so a font that was about to go stays loaded.
    state.AddReference();
    activeFontPath = path;
    LocalizedFontProfileRuntimeOwner::EnsureExists();
    return font;
}

void LocalizedBoldFontGroup::ReleaseActiveFont()
{
    // The path is emptied in the same step, so a second call, as when OnDestroy() follows
    // OnDisable(), does not lower the count twice.
    ReleaseFont(std::exchange(activeFontPath, {}));
}

void LocalizedBoldFontGroup::Tick()
{
    // A font last released in frame 10 is due from frame 11. Erasing the entry drops only this
    // map's hold on the font.
    std::erase_if(*LoadedFontStates, [](const auto& slot) { return slot.second.IsDue(); });
}

void LocalizedBoldFontGroup::ReleaseUnusedFonts()
{
    // Takes entries still waiting for their frame as well, since their count is already zero.
    std::erase_if(*LoadedFontStates, [](const auto& slot) { return slot.second.ReferenceCount == 0; });
}

void LocalizedBoldFontGroup::ReleaseAllLoadedFonts()
{
    // Drops the entries whatever their count.
    LoadedFontStates->clear();
}

LocalizedBoldFontRuntimeDiagnostics LocalizedBoldFontGroup::Diagnostics()
{
    LocalizedBoldFontRuntimeDiagnostics diagnostics;
    for (const auto& [path, state] : *LoadedFontStates) {
        ++diagnostics.ResidentFontCount;
        // Adds 1 for a pending entry and 0 for any other.
        diagnostics.PendingReleaseFontCount += state.IsPendingRelease;
        diagnostics.TotalReferenceCount += state.ReferenceCount;
    }
    return diagnostics;
}
