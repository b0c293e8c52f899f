#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <memory>
#include <string_view>

class FontStack;
class RichText;

struct LocalizedFontRuntimeDiagnostics {
    std::int64_t LoadCount = 0;
    std::int64_t ReleaseCount = 0;
    std::int64_t ShapingCacheClearCount = 0;
    int ResidentProfileCount = 0;
    int PendingReleaseProfileCount = 0;
    /// Of the loaded profiles' main fonts; one that two profiles share counts once.
    std::int64_t ResidentFontDataBytes = 0;
    std::int64_t PeakResidentFontDataBytes = 0;
};

/// Binds texts to the font stack of their language. A stack is loaded on first use and unloaded one frame after its
/// last text lets go. The base stack and those of Arabic and Hebrew stay loaded.
namespace LocalizedFontStackCatalog {

inline constexpr std::string_view ResourceRoot = "LocalizationFonts/RichText/Stacks/";

/// False, with the text left as it was, when it is gone, the id has no profile or the stack cannot be loaded.
bool TryAssign(
    const Ref<RichText>& renderer, std::string_view localizationId, std::shared_ptr<const FontStack>& fontStack);

/// Puts a bound text back on the base stack; while it is still shown, it draws with fallback fonts.
/// False when it was not bound.
bool Release(const Ref<RichText>& renderer);

/// Loads the id's stack without binding, counting or keeping it.
bool TryLoad(std::string_view localizationId, std::shared_ptr<const FontStack>& fontStack);

/// Has texts that are bound to no stack draw Han characters as that language does.
void PreferForFallback(std::string_view localizationId);

/// Unloads, without waiting a frame, every profile that may go.
void ReleaseUnusedProfiles();

/// Forgets destroyed texts and unloads the profiles whose frame has passed.
void Tick();

/// Puts every bound text on the base stack and unloads all that is not pinned.
void ReleaseAllOwnedProfiles();

LocalizedFontRuntimeDiagnostics Diagnostics();

} // namespace LocalizedFontStackCatalog
