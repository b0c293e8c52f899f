#pragma once

#include "engine/text/layout/TextLines.h"

/// A glyph where it is drawn. The pointers are valid as long as the shaped text is.
struct PlacedGlyph {
    Font* font = nullptr;
    const TextStyle* style = nullptr;
    unsigned id = 0;
    /// Where its cluster starts in the text, in UTF-16 units and with the tags taken out.
    int textPosition = 0;
    float size = 0;
    /// Its origin on the baseline.
    Vec2 position{0};
};

/// Puts each line into visual order and aligns the lines in `box`. The glyphs of a line come from left to right.
std::vector<PlacedGlyph> PlaceGlyphs(const ShapedText& text, const TextLines& lines, const Rect& box,
    HorizontalAlignment horizontal, VerticalAlignment vertical);

/// The box of each line as PlaceGlyphs aligns it: as wide as its glyphs advance, and an equal share of the height.
std::vector<Rect> PlaceLines(
    const TextLines& lines, const Rect& box, HorizontalAlignment horizontal, VerticalAlignment vertical);
