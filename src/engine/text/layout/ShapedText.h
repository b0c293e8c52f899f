#pragma once

#include "engine/text/layout/TextRuns.h"

/// Lengths are in ems, so one shaping serves every font size.
struct ShapedGlyph {
    /// 0 when no font has the character.
    unsigned id = 0;
    /// From the left edge of its cluster, on the baseline.
    Vec2 offset{0};
};

/// The smallest piece of text that moves as one: a letter with its marks, a ligature, a syllable.
struct TextCluster {
    int textPosition = 0;
    int run = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
    float advance = 0;
    /// Takes no room at the end of a line.
    bool isBlank = false;
    bool endsLine = false;
    bool mayStartLine = false;
};

/// A text turned into glyphs, in logical order and not yet broken into lines. Keeps its fonts loaded.
struct ShapedText {
    std::vector<TextStyle> styles;
    std::vector<TextRun> runs;
    std::vector<TextCluster> clusters;
    std::vector<ShapedGlyph> glyphs;

    static ShapedText Shape(const StyledText& text, const FontStack& fonts, TextDirection direction);

    /// How many texts this process has shaped.
    static std::int64_t ShapingCount();

    int MissingGlyphs() const;
    const TextStyle& StyleOf(const TextCluster& cluster) const { return styles[runs[cluster.run].style]; }
};
