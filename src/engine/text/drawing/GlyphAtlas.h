#pragma once

#include "engine/math/Math.h"
#include "engine/text/drawing/GlyphRasterizer.h"

#include <unordered_map>

/// Where a glyph's picture is kept. Both rectangles are empty for a glyph without ink.
struct AtlasGlyph {
    /// In the atlas, with y down.
    Rect texels;
    /// Around the glyph's origin, with y up.
    Rect pixels;
};

/// The pictures of the glyphs that have been drawn, as 8-bit coverage on one page. A full page starts again.
class GlyphAtlas {
public:
    static constexpr int Width = 2048;
    static constexpr int Height = 1024;

    struct Region {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    static GlyphAtlas& Current();

    /// Rasterises the glyph unless it is there already.
    AtlasGlyph Get(Font& font, const GlyphLook& look);

    /// Changes whenever the page starts again; glyphs got before that are void.
    int GetGeneration() const { return generation; }

    /// `Width` bytes a row, top row first.
    const std::uint8_t* GetPixels() const { return pixels.data(); }

    /// What has been written since the last call.
    std::vector<Region> TakeDirtyRegions();

private:
    struct Key {
        std::uint32_t font;
        GlyphLook look;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A row of glyphs of about the same height, filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
        int uploaded = 0;
    };

    AtlasGlyph Store(const GlyphBitmap& bitmap);
    Shelf& FindShelf(int width, int height);
    void StartAgain();

    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(Width * Height);
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
    std::vector<Shelf> shelves;
    int generation = 0;
};
