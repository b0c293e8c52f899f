/*
 * Gives shaped lines their places in a box, with y up. For each line it works out the left edge
 * and the baseline, puts the clusters in display order and moves a pen along them, scaling ems to
 * the text's size on the way. PlaceLines aligns with the same helpers, so its boxes start where
 * the glyphs do.
 */
#include "engine/text/layout/PlacedGlyphs.h"

#include <unicode/ubidi.h>

#include <span>

namespace {

/// 0 at the left or the top, 1 at the right or the bottom.
template <class Alignment>
float ShareOfSpareRoom(Alignment alignment)
{
    // Needs the enumerators to count 0, 1, 2 from the left or the top, which gives 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

/// The line's clusters from left to right, counted from its first.
std::vector<int> VisualOrder(const ShapedText& text, const TextLine& line)
{
    std::vector<UBiDiLevel> levels;
    for (int at = line.begin; at < line.end; ++at)
        levels.push_back(text.runs[text.clusters[at].run].level);
    std::vector<int> order(levels.size());
    // Levels 0, 0, 1, 1 give the order 0, 1, 3, 2: the right-to-left pair changes places.
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
    return order;
}

void PlaceLine(
    const ShapedText& text, const TextLines& lines, const TextLine& line, Vec2 pen, std::vector<PlacedGlyph>& placed)
{
    for (const int index : VisualOrder(text, line)) {
        const TextCluster& cluster = text.clusters[line.begin + index];
        const TextStyle& style = text.StyleOf(cluster);
        const float size = lines.SizeOf(style);
        for (const ShapedGlyph& glyph : std::span(text.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount))
            placed.push_back({text.runs[cluster.run].font.get(), &style, glyph.id, cluster.textPosition, size,
                pen + glyph.offset * size});
        // The pen moves only after the cluster's glyphs, whose offsets all count from its left
        // edge.
        pen.x += cluster.advance * size;
    }
}

float TopOf(const TextLines& lines, const Rect& box, VerticalAlignment vertical)
{
    // In a box from 0 to 100, an extent of 60 leaves 40 spare, so the top is at 100, 80 or 60.
    // Text taller than the box makes the spare room negative and, when centred, sticks out equally
    // at both ends.
    return box.y + box.height - (box.height - lines.extent.y) * ShareOfSpareRoom(vertical);
}

float LeftOf(const TextLine& line, const Rect& box, HorizontalAlignment horizontal)
{
    return box.x + (box.width - line.width) * ShareOfSpareRoom(horizontal);
}

} // namespace

std::vector<PlacedGlyph> PlaceGlyphs(const ShapedText& text, const TextLines& lines, const Rect& box,
    HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    std::vector<PlacedGlyph> placed;
    placed.reserve(text.glyphs.size());
    const float top = TopOf(lines, box, vertical);
    for (const TextLine& line : lines.lines)
        PlaceLine(text, lines, line, {LeftOf(line, box, horizontal), top - line.baseline}, placed);
    return placed;
}

std::vector<Rect> PlaceLines(
    const TextLines& lines, const Rect& box, HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    std::vector<Rect> placed;
    const float top = TopOf(lines, box, vertical);
    const float height = lines.lines.empty() ? 0 : lines.extent.y / static_cast<float>(lines.lines.size());
    for (std::size_t index = 0; index < lines.lines.size(); ++index) {
        const TextLine& line = lines.lines[index];
        // With a top of 80, an extent of 60 and three lines, the bottoms are at 60, 40 and 20.
        const float bottom = top - height * static_cast<float>(index + 1);
        placed.push_back({LeftOf(line, box, horizontal), bottom, line.width, height});
    }
    return placed;
}
