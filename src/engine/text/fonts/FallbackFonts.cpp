/*
 * Looks for a font by path: first the preferred one, then those listed for the scripts of the
 * first character. Only paths are kept here, so a font that nothing else holds is loaded anew.
 */
#include "engine/text/fonts/FallbackFonts.h"

#include "base/AppState.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontDescriptors.h"

#include <unicode/uscript.h>

namespace {

struct FallbackPaths {
    std::map<std::string, std::string> byScript = FontDescriptors::ReadScriptFonts();
    std::string preferred;
};

AppState<FallbackPaths> paths;

std::shared_ptr<Font> LoadIfItCovers(const std::string& path, std::u32string_view characters)
{
    const std::shared_ptr<Font> font = path.empty() ? nullptr : Font::Load(path);
    return font && font->Covers(characters) ? font : nullptr;
}

} // namespace

// `characters` must not be empty, as its first one picks the scripts; the font still has to cover
// them all.
std::shared_ptr<Font> FallbackFonts::Find(std::u32string_view characters)
{
    if (std::shared_ptr<Font> font = LoadIfItCovers(paths->preferred, characters))
        return font;
    // Punctuation such as the Arabic comma belongs to several scripts.
    UScriptCode scripts[32];
    UErrorCode status = U_ZERO_ERROR;
    const int count = uscript_getScriptExtensions(static_cast<UChar32>(characters.front()), scripts, 32, &status);
    for (int i = 0; U_SUCCESS(status) && i < count; ++i) {
        // A script without an entry gets an empty path, which LoadIfItCovers takes as no font.
        if (std::shared_ptr<Font> font = LoadIfItCovers(paths->byScript[uscript_getShortName(scripts[i])], characters))
            return font;
    }
    return nullptr;
}

void FallbackFonts::PreferStack(std::string_view stackPath)
{
    // A stack that cannot be read clears the preference.
    paths->preferred = FontDescriptors::ReadStack(stackPath).value_or(FontStackDescriptor()).main;
}
