/*
 * Turns placed glyphs into textured quads, one pass for each layer: shadow, then outline, then the
 * glyphs themselves, so that later passes lie over earlier ones. Each glyph is measured in raster
 * pixels, looked up in the shared atlas and scaled back to the text's units. The texels are void
 * once the atlas changes its generation.
 */
#include "engine/text/drawing/GlyphQuads.h"

#include "engine/text/drawing/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace {

/// A larger glyph is rasterised at this many pixels an em, and stretched.
constexpr float LargestRaster = 256;
/// From this size on, placing glyphs on whole pixels no longer shows in their spacing.
constexpr float WholePixelSize = 40;

/// One pass over the glyphs. Lengths are in ems.
struct Layer {
    std::optional<Color> color;
    Vec2 offset{0};
    float spread = 0;
    float blur = 0;
};

int ToSteps(float pixels)
{
    return ToInt(std::round(pixels * GlyphLook::StepsPerPixel));
}

GlyphQuad BuildQuad(const PlacedGlyph& glyph, float pixelsPerUnit, const Layer& layer)
{
    // At 4 pixels a unit, a glyph of size 100 would need 400 pixels an em; the scale drops to
    // 2.56, which gives 256.
    const float scale = std::min(pixelsPerUnit, LargestRaster / glyph.size);
    const float em = glyph.size * scale;
    const Vec2 position = glyph.position * scale;
    const float steps = em < WholePixelSize ? GlyphLook::StepsPerPixel : 1;
    // Small glyphs snap to quarter pixels: 10.3 becomes 10.25, so the origin goes to 10 and the
    // phase is 1.
    const float x = std::round(position.x * steps) / steps;
    const Vec2 origin = Vec2(std::floor(x), std::round(position.y)) + glm::round(layer.offset * em);
    const AtlasGlyph picture = GlyphAtlas::Current().Get(*glyph.font,
        {.glyph = glyph.id,
            .size = ToSteps(em),
            .phase = ToSteps(x - std::floor(x)),
            .spread = ToSteps(layer.spread * em),
            .blur = ToSteps(layer.blur * em),
            .italic = glyph.style->italic});
    return {Rect::FromCorners((origin + picture.pixels.Min()) / scale, (origin + picture.pixels.Max()) / scale),
        picture.texels, layer.color ? layer.color : glyph.style->color};
}

std::vector<Layer> LayersOf(const TextAppearance* look)
{
    std::vector<Layer> layers;
    // The shadow is grown by the outline's width, so it has the shape of the outlined glyph.
    if (look && look->shadowColor.a > 0)
        layers.push_back({look->shadowColor, look->shadowOffset, look->outlineWidth, look->shadowBlur});
    if (look && look->outlineColor.a > 0)
        layers.push_back({.color = look->outlineColor, .spread = look->outlineWidth});
    layers.emplace_back();
    return layers;
}

} // namespace

std::vector<GlyphQuad> BuildGlyphQuads(
    const std::vector<PlacedGlyph>& glyphs, float pixelsPerUnit, const TextAppearance* appearance)
{
    std::vector<GlyphQuad> quads;
    for (const Layer& layer : LayersOf(appearance)) {
        for (const PlacedGlyph& glyph : glyphs) {
            // Also keeps a size of zero out of the division in BuildQuad.
            if (glyph.size * pixelsPerUnit < 1)
                continue;
            if (GlyphQuad quad = BuildQuad(glyph, pixelsPerUnit, layer); quad.texels.width > 0)
                quads.push_back(quad);
        }
    }
    return quads;
}
