#pragma once

#include <cstdint>
#include <vector>

class Font;

/// One way to draw a glyph. Lengths are in quarters of a pixel.
struct GlyphLook {
    static constexpr int StepsPerPixel = 4;

    unsigned glyph = 0;
    int size = 0;
    /// How far its origin lies to the right of a pixel's edge.
    int phase = 0;
    /// How far it is grown on every side.
    int spread = 0;
    /// How far its edge fades out.
    int blur = 0;
    bool italic = false;

    bool operator==(const GlyphLook&) const = default;
};

/// Coverage, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the glyph's origin to the bitmap's lower left corner.
    int left = 0;
    int bottom = 0;
    std::vector<std::uint8_t> pixels;
};

/// Empty for a glyph without ink.
GlyphBitmap RasterizeGlyph(Font& font, const GlyphLook& look);
