/*
 * Packs rasterised glyphs into one sheet of pixels, on shelves that fill from left to right. A
 * glyph is rasterised when first asked for and then found by its font and look, while the strips
 * added since the last upload are handed out as dirty regions. When no new shelf fits, the whole
 * sheet is emptied and the generation goes up, which tells holders of older quads to rebuild them.
 */
#include "engine/text/drawing/GlyphAtlas.h"

#include "base/AppState.h"
#include "engine/text/fonts/Font.h"

#include <algorithm>

namespace {

/// Empty texels around each glyph, which filtering may read.
constexpr int Margin = 1;
constexpr int ShelfHeightStep = 8;

AppState<GlyphAtlas> atlas;

} // namespace

GlyphAtlas& GlyphAtlas::Current()
{
    return *atlas;
}

AtlasGlyph GlyphAtlas::Get(Font& font, const GlyphLook& look)
{
    const Key key{font.GetSerial(), look};
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    const AtlasGlyph glyph = Store(RasterizeGlyph(font, look));
    // Added only after storing, which may clear the map. An empty result is remembered as well, so
    // a blank or oversized glyph is not rasterised again.
    glyphs.emplace(key, glyph);
    return glyph;
}

std::vector<GlyphAtlas::Region> GlyphAtlas::TakeDirtyRegions()
{
    std::vector<Region> regions;
    for (Shelf& shelf : shelves) {
        if (shelf.used > shelf.uploaded)
            regions.push_back({shelf.uploaded, shelf.y, shelf.used - shelf.uploaded, shelf.height});
        shelf.uploaded = shelf.used;
    }
    return regions;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * Margin;
    const int height = bitmap.height + 2 * Margin;
    // Refused before a shelf is sought, so that a glyph too large for the sheet does not empty it.
    if (bitmap.pixels.empty() || width > Width || height > Height)
        return {};
    Shelf& shelf = FindShelf(width, height);
    const glm::ivec2 corner{shelf.used, shelf.y};
    shelf.used += width;
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(&bitmap.pixels[row * bitmap.width], bitmap.width,
            &pixels[(corner.y + Margin + row) * Width + corner.x + Margin]);

    // The quad takes in half of the margin, so that a scaled or turned glyph keeps its soft edge.
    const Vec2 size = Vec2(bitmap.width, bitmap.height) + float{Margin};
    // A bitmap 10 wide on a new shelf takes 12 texels and fills 1 to 11; its quad runs from 0.5 to
    // 11.5. The pixel rectangle grows by the same half margin, so texels and pixels stay one to
    // one.
    const Vec2 texel = Vec2(corner) + Margin / 2.0f;
    const Vec2 pixel = Vec2(bitmap.left, bitmap.bottom) - Margin / 2.0f;
    return {Rect::FromCorners(texel, texel + size), Rect::FromCorners(pixel, pixel + size)};
}

GlyphAtlas::Shelf& GlyphAtlas::FindShelf(int width, int height)
{
    // Heights of 17 to 24 all give 24, so glyphs of similar size share a shelf.
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= Width)
            return shelf;
    }
    // Worked out at each call, because starting again empties the shelves and the next row is then
    // 0.
    const auto nextRow = [&] { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; };
    if (nextRow() + shelfHeight > Height)
        StartAgain();
    return shelves.emplace_back(Shelf{.y = nextRow(), .height = shelfHeight});
}

void GlyphAtlas::StartAgain()
{
    std::ranges::fill(pixels, 0);
    glyphs.clear();
    shelves.clear();
    ++generation;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    // Glyph numbers below 2^20 stay clear of the font's serial.
    size_t hash = size_t{key.font} << 20 | key.look.glyph;
    for (const int part : {key.look.size, key.look.phase, key.look.spread, key.look.blur, int{key.look.italic}})
        hash = hash * 1021 + static_cast<size_t>(part);
    return hash;
}
