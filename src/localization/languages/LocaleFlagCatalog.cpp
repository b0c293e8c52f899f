/*
 * Collects flag pictures and finds them by name through a map that is built at the first lookup
 * and kept until OnEnable clears it.
 */
#include "localization/languages/LocaleFlagCatalog.h"

#include "engine/resources/Resources.h"

LocaleFlagCatalog LocaleFlagCatalog::Load()
{
    LocaleFlagCatalog catalog;
    for (const auto& picture : Resources::ListTexts("art/flags"))
        catalog.sprites.emplace_back("flags/" + picture.name);
    return catalog;
}

bool LocaleFlagCatalog::TryGet(
    std::string_view flagAssetName, std::string_view legacyFlagAssetName, Sprite& sprite) const
{
    if (spritesByName.empty())
        BuildLookup();
    auto found = spritesByName.find(flagAssetName);
    if (found == spritesByName.end())
        found = spritesByName.find(legacyFlagAssetName);
    sprite = found != spritesByName.end() ? found->second : Sprite();
    return found != spritesByName.end();
}

void LocaleFlagCatalog::BuildLookup() const
{
    for (const Sprite& picture : sprites) {
        const std::string& path = picture.GetPath();
        // "flags/canada" gives "canada". Without a slash, rfind returns npos, adding 1 wraps to 0,
        // and the whole path is the name. Of two pictures with one name, the later wins.
        if (const std::string name = path.substr(path.rfind('/') + 1); !name.empty())
            spritesByName[name] = picture;
    }
}
