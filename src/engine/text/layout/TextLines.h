#pragma once

#include "engine/text/layout/ShapedText.h"

#include <limits>

/// The box that a text has to fit, and what it may do to fit.
struct TextFit {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    Vec2 box{Unbounded};
    float minSize = 0;
    float maxSize = 0;
    bool wrap = false;

    bool operator==(const TextFit&) const = default;
};

/// A range of clusters, without the blanks that trail it.
struct TextLine {
    int begin = 0;
    int end = 0;
    float width = 0;
    /// Measured down from the top of the first line.
    float baseline = 0;
};

/// A shaped text broken into lines at one font size. A single line is equally tall in every script, with its capitals
/// centred; only the gap between lines grows for scripts that stack their marks.
struct TextLines {
    /// The height of a single line, in ems.
    static constexpr float LineHeight = 1.2f;

    std::vector<TextLine> lines;
    float fontSize = 0;
    /// `fontSize` over the largest size allowed. Sizes from tags shrink by the same factor.
    float shrink = 1;
    Vec2 extent{0};
    /// The text is larger than the box, or a word had to be split to keep it inside.
    bool overflows = false;

    /// Takes the largest size, in whole steps down from the maximum, at which nothing overflows; else the minimum.
    static TextLines Fit(const ShapedText& text, const TextFit& fit);

    /// The least width in which the text does not overflow, whatever the box.
    static float NarrowestWidth(const ShapedText& text, const TextFit& fit);

    float SizeOf(const TextStyle& style) const { return style.size > 0 ? style.size * shrink : fontSize; }
};
