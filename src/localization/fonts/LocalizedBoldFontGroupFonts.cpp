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

AppState<std::map<std::string_view, LoadedFontState>> loadedFontStates;
AppState<std::set<std::string>> reportedMissingFonts;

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
    const auto found = loadedFontStates->find(path);
    return found == loadedFontStates->end() ? nullptr : &found->second;
}

} // namespace

std::shared_ptr<Font> LocalizedBoldFontGroup::LoadFont(std::string_view localizationId)
{
    const std::string_view path = FontPathOf(localizationId);
    if (path.empty())
        return nullptr;
    std::shared_ptr<Font> font = Font::Load(path);
    if (!font && reportedMissingFonts->emplace(localizationId).second)
        Log::Error(fmt::format(
            "Localized bold font {} is missing for {}. Using the original project font.", path, localizationId));
    return font;
}

std::shared_ptr<Font> LocalizedBoldFontGroup::AcquireFont(std::string_view localizationId)
{
    const std::string_view path = FontPathOf(localizationId);
    const LoadedFontState* loaded = FindState(path);
    if (loaded && path == activeFontPath)
        return loaded->Font;
    ReleaseActiveFont();
    const std::shared_ptr<Font> font = loaded ? loaded->Font : LoadFont(localizationId);
    if (!font)
        return nullptr;
    LoadedFontState& state = (*loadedFontStates)[path];
    state.Font = font;
    state.AddReference();
    activeFontPath = path;
    LocalizedFontProfileRuntimeOwner::EnsureExists();
    return font;
}

void LocalizedBoldFontGroup::ReleaseActiveFont()
{
    if (LoadedFontState* state = FindState(std::exchange(activeFontPath, {})))
        state->ReleaseReference();
}

void LocalizedBoldFontGroup::Tick()
{
    std::erase_if(*loadedFontStates, [](const auto& slot) { return slot.second.IsDue(); });
}

void LocalizedBoldFontGroup::ReleaseUnusedFonts()
{
    std::erase_if(*loadedFontStates, [](const auto& slot) { return slot.second.ReferenceCount == 0; });
}

void LocalizedBoldFontGroup::ReleaseAllLoadedFonts()
{
    loadedFontStates->clear();
}

LocalizedBoldFontRuntimeDiagnostics LocalizedBoldFontGroup::Diagnostics()
{
    LocalizedBoldFontRuntimeDiagnostics diagnostics;
    for (const auto& [path, state] : *loadedFontStates) {
        ++diagnostics.ResidentFontCount;
        diagnostics.PendingReleaseFontCount += state.IsPendingRelease;
        diagnostics.TotalReferenceCount += state.ReferenceCount;
    }
    return diagnostics;
}
