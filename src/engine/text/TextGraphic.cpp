/*
 * Sizes and draws a text inside a rectangle of the interface. Drawing, the shown size and the
 * overflow test ask the block for the same fit, so they share its cached lines. The measuring
 * methods try other boxes and sizes, and so fit the shaped text directly, leaving that cache
 * alone.
 */
#include "engine/text/TextGraphic.h"

#include "engine/scene/GameObject.h"
#include "engine/text/drawing/GlyphQuads.h"
#include "engine/text/layout/PlacedGlyphs.h"
#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace {

/// A group never makes a child smaller than its minimum, so the child's own rectangle does not show that room ran out.
bool IsPushedOutOfItsGroups(const RectTransform& rect)
{
    constexpr float Slack = 1;
    // Only an unbroken chain of layout groups counts: the walk ends at the first ancestor without
    // one.
    for (const RectTransform* outer = rect.GetParentRect(); outer; outer = outer->GetParentRect()) {
        auto* group = outer->GetObject().Get<LayoutGroup>();
        if (!group)
            return false;
        const Rect room = Edges::All(Slack).Grow(outer->GetRect());
        const Rect taken = rect.GetRectIn(*outer);
        const bool isOverfull =
            group->MeasureWidth().min > room.width || group->MeasureHeight(outer->GetSize().x).min > room.height;
        // Both must hold: an overfull group may push out a sibling instead, and a text may stand
        // outside for reasons other than lack of room.
        if (isOverfull && !(room.Contains(taken.Min()) && room.Contains(taken.Max())))
            return true;
    }
    return false;
}

} // namespace

void TextGraphic::SetSizeRange(float min, float max)
{
    SetAutoSize(true);
    // The plain size follows the upper bound, so switching automatic sizing off later leaves the
    // text at `max`.
    SetFontSize(max);
    SetMinFontSize(min);
    SetMaxFontSize(max);
}

float TextGraphic::GetShownFontSize()
{
    return block.GetLines(FitInto(GetRect().Size())).fontSize;
}

bool TextGraphic::Overflows()
{
    return block.GetLines(FitInto(GetRect().Size())).overflows || IsPushedOutOfItsGroups(GetRectTransform());
}

int TextGraphic::CountMissingGlyphs()
{
    return block.GetShaped().MissingGlyphs();
}

std::vector<Rect> TextGraphic::GetScreenLineRects()
{
    const Rect box = GetRect();
    const Rect screen = GetRectTransform().GetScreenRect();
    // An empty box would make the scale below divide by zero.
    if (box.width <= 0 || box.height <= 0)
        return {};
    const Vec2 scale = screen.Size() / box.Size();
    std::vector<Rect> lines;
    for (const Rect& line :
        PlaceLines(block.GetLines(FitInto(box.Size())), box, horizontalAlignment, verticalAlignment)) {
        const Vec2 corner = screen.Min() + (line.Min() - box.Min()) * scale;
        lines.push_back({corner.x, corner.y, line.width * scale.x, line.height * scale.y});
    }
    return lines;
}

LayoutSize TextGraphic::MeasureWidth()
{
    const TextFit fit = FitInto(Vec2(TextFit::Unbounded));
    return {.min = std::ceil(TextLines::NarrowestWidth(block.GetShaped(), fit)),
        .preferred = std::ceil(TextLines::Fit(block.GetShaped(), fit).extent.x)};
}

LayoutSize TextGraphic::MeasureHeight(float width)
{
    // A line that shrinks keeps the height that it has at full size, so that rows stay alike.
    const auto heightOf = [&](const TextFit& fit) {
        return std::ceil(
            std::max(TextLines::Fit(block.GetShaped(), fit).extent.y, fit.maxSize * TextLines::LineHeight));
    };
    const TextFit largest = FitInto({wordWrap ? width : TextFit::Unbounded, TextFit::Unbounded});
    TextFit smallest = largest;
    smallest.maxSize = std::min(largest.minSize, largest.maxSize);
    return {.min = heightOf(smallest), .preferred = heightOf(largest)};
}

void TextGraphic::OnPopulateMesh(UiMesh& mesh)
{
    const Rect box = GetRect();
    const TextPlacement placement{box, horizontalAlignment, verticalAlignment, mesh.RestingPixelsPerUnit(), appearance};
    // The origin and the colour stay out of the placement, so a change of either reuses the cached
    // quads.
    const Vec2 origin = mesh.Snap(Vec2(0));
    for (const GlyphQuad& quad : block.GetQuads(FitInto(box.Size()), placement))
        mesh.AddGlyph(
            Rect::FromCorners(origin + quad.rect.Min(), origin + quad.rect.Max()), quad.texels, quad.ColorIn(color));
}

TextFit TextGraphic::FitInto(Vec2 box) const
{
    return {box, autoSize ? minFontSize : fontSize, autoSize ? maxFontSize : fontSize, wordWrap};
}
