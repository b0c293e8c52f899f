/*
 * Reads JSON descriptors from resources into plain structs, and turns a missing or malformed file
 * into an empty result rather than an exception.
 */
#include "engine/text/fonts/FontDescriptors.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

// Each key listed must be in the file: a bold font has to give an empty `bold`, since without the
// key the whole descriptor is rejected.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FontDescriptor, file, face, lineHeight, bold)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FontStackDescriptor, main, fonts)

namespace {

template <class T>
std::optional<T> Read(std::string_view path)
{
    try {
        return nlohmann::json::parse(Resources::ReadText(std::string(path) + ".json")).get<T>();
    } catch (const MissingAssetException&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<FontDescriptor> FontDescriptors::ReadFont(std::string_view path)
{
    return Read<FontDescriptor>(path);
}

std::optional<FontStackDescriptor> FontDescriptors::ReadStack(std::string_view path)
{
    return Read<FontStackDescriptor>(path);
}

std::map<std::string, std::string> FontDescriptors::ReadScriptFonts()
{
    using Paths = std::map<std::string, std::string>;
    return Read<Paths>("LocalizationFonts/ScriptFonts").value_or(Paths());
}
