#pragma once

#include "engine/text/TextAppearance.h"
#include "engine/text/layout/PlacedGlyphs.h"

struct GlyphQuad {
    /// In the text's own units.
    Rect rect;
    /// In the glyph atlas, with y down.
    Rect texels;
    /// None for the text's own colour.
    std::optional<Color> ownColor;

    /// Tags, outlines and shadows keep their colours, but fade with the text.
    Color ColorIn(Color textColor) const
    {
        return ownColor ? ownColor->WithAlpha(ownColor->a * textColor.a) : textColor;
    }
};

/// The quads of the shadow, the outline and the glyphs, in drawing order. They are sharp when drawn at
/// `pixelsPerUnit` with the text's origin on the corner of a pixel. `appearance` may be null.
std::vector<GlyphQuad> BuildGlyphQuads(
    const std::vector<PlacedGlyph>& glyphs, float pixelsPerUnit, const TextAppearance* appearance);
