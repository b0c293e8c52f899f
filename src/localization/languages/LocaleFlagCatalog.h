#pragma once

#include "engine/resources/Sprite.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Finds flag pictures by name. A picture's name is the last part of its path.
class LocaleFlagCatalog {
public:
    /// Call OnEnable() after changing these.
    std::vector<Sprite> sprites;

    /// Every flag among the game's assets.
    static LocaleFlagCatalog Load();

    std::span<const Sprite> Sprites() const { return sprites; }

    /// Tries the name, then the legacy name. With neither found, `sprite` is empty.
    bool TryGet(std::string_view flagAssetName, std::string_view legacyFlagAssetName, Sprite& sprite) const;

    /// Drops the lookup, so that it is rebuilt from the current pictures.
    void OnEnable() { spritesByName.clear(); }

private:
    void BuildLookup() const;

    mutable std::map<std::string, Sprite, std::less<>> spritesByName;
};
