/*
 * Draws one glyph as 8-bit coverage with FreeType: it loads the outline, grows it if asked,
 * renders it with room for the blur, and then blurs the pixels. Growth comes before rendering
 * because the bitmap is measured from the outline's box. An outline that cannot be loaded gives an
 * empty bitmap.
 */
#include "engine/text/drawing/GlyphRasterizer.h"

#include "engine/text/fonts/Font.h"

#include <ft2build.h>
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <memory>

namespace {

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos ToFixed(int steps)
{
    return steps * (64 / GlyphLook::StepsPerPixel);
}

OwnedGlyph LoadOutline(FT_Face face, const GlyphLook& look)
{
    FT_Matrix slant{0x10000, look.italic ? 0x3400 : 0, 0, 0x10000};
    FT_Vector shift{ToFixed(look.phase), 0};
    // The transform stays on the face, which all looks of the font share, so it is set for each
    // load, even when upright and unshifted.
    FT_Set_Transform(face, &slant, &shift);
    // Light hinting fits heights to the pixel grid and leaves widths as they were shaped.
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, ToFixed(look.size), 72, 72) == 0 &&
        FT_Load_Glyph(face, look.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0)
        FT_Get_Glyph(face->glyph, &glyph);
    return {glyph, FT_Done_Glyph};
}

void Spread(OwnedGlyph& glyph, int spread)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success `grown` points to a new glyph and the old one is left for `reset` to free; on
    // failure the glyph stays as it was.
    if (FT_Glyph grown = glyph.get(); FT_Glyph_StrokeBorder(&grown, stroker, false, false) == 0)
        glyph.reset(grown);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Render(FT_Glyph glyph, int margin)
{
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    if (glyph->format != FT_GLYPH_FORMAT_OUTLINE || box.xMax <= box.xMin || box.yMax <= box.yMin)
        return {};
    GlyphBitmap bitmap{.width = static_cast<int>(box.xMax - box.xMin) + 2 * margin,
        .height = static_cast<int>(box.yMax - box.yMin) + 2 * margin,
        .left = static_cast<int>(box.xMin) - margin,
        .bottom = static_cast<int>(box.yMin) - margin};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
        .width = static_cast<unsigned>(bitmap.width),
        .pitch = bitmap.width,
        .buffer = bitmap.pixels.data(),
        .num_grays = 256,
        .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    // Moves the bitmap's lower left corner to zero. A box from -1 to 7 with a margin of 2 gives a
    // width of 12 and a left of -3, so the outline moves 3 pixels right.
    FT_Outline_Translate(&outline, -bitmap.left * 64L, -bitmap.bottom * 64L);
    FT_Outline_Get_Bitmap(glyph->library, &outline, &target);
    return bitmap;
}

/// Blurs each row with a triangular kernel and writes it as a column, so two calls blur both ways.
void BlurAndTranspose(GlyphBitmap& bitmap, int radius)
{
    std::vector<std::uint8_t> blurred(bitmap.pixels.size());
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            int sum = 0;
            for (int from = std::max(0, x - radius); from <= std::min(bitmap.width - 1, x + radius); ++from)
                sum += bitmap.pixels[y * bitmap.width + from] * (radius + 1 - std::abs(from - x));
            // The weights add up to the square of radius + 1: for a radius of 2 they are 1, 2, 3,
            // 2, 1, which makes 9. Pixels past the edge count as zero.
            blurred[x * bitmap.height + y] = static_cast<std::uint8_t>(sum / ((radius + 1) * (radius + 1)));
        }
    }
    bitmap.pixels = std::move(blurred);
    std::swap(bitmap.width, bitmap.height);
}

} // namespace

GlyphBitmap RasterizeGlyph(Font& font, const GlyphLook& look)
{
    if (!font.GetOutlines())
        return {};
    OwnedGlyph glyph = LoadOutline(font.GetOutlines(), look);
    if (!glyph)
        return {};
    if (look.spread > 0)
        Spread(glyph, look.spread);
    // Rounds up to whole pixels: 5 quarters give (5 + 3) / 4 = 2.
    const int blurRadius = (look.blur + GlyphLook::StepsPerPixel - 1) / GlyphLook::StepsPerPixel;
    GlyphBitmap bitmap = Render(glyph.get(), blurRadius);
    if (blurRadius > 0) {
        BlurAndTranspose(bitmap, blurRadius);
        // The second call also turns the picture upright again, so that it fits `left` and
        // `bottom`.
        BlurAndTranspose(bitmap, blurRadius);
    }
    return bitmap;
}
