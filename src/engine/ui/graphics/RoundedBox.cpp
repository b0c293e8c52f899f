/*
 * Builds a box from contours that run from the inside outwards, each joined to the one before, so
 * their order matters. The shadow goes in first and the body covers it, both from the same snapped
 * rectangle. An opaque box lets the shadow skip its middle and reports a solid area.
 */
#include "engine/ui/graphics/RoundedBox.h"

#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/graphics/BoxShape.h"

#include <algorithm>
#include <cmath>

namespace {

/// A blurred edge: how dark the shadow is at shares of the blur inside the edge.
struct ShadowStop {
    float inset;
    float opacity;
};
// A blur of 10 is at full shade 10 inside the edge, at 0.84 4 inside, at 0.16 4 outside, and gone
// 10 outside.
constexpr ShadowStop ShadowStops[] = {{0.4f, 0.84f}, {-0.4f, 0.16f}, {-1, 0}};
constexpr float ShadowTolerance = 1;

bool HasArea(const Rect& rect)
{
    return rect.width > 0 && rect.height > 0;
}

Color Faded(Color color, float opacity)
{
    return color.WithAlpha(color.a * opacity);
}

bool IsOpaque(const RoundedBox& box)
{
    // The outline need not be checked, since over a fill it is mixed in at the colour's own alpha.
    return !box.hollow && box.color.a == 1 && box.bottomColor.value_or(box.color).a == 1;
}

} // namespace

void RoundedBox::OnPopulateMesh(UiMesh& mesh)
{
    const Rect rect = mesh.Snap(GetRect());
    AddShadow(mesh, rect);
    AddBody(mesh, rect);
    // Rows with rounded corners are not covered to their full width. A height of 100 with radii of
    // 20 above and 10 below leaves 70.
    if (const float straight = rect.height - corners.top - corners.bottom; IsOpaque(*this) && straight > 0)
        mesh.solid = {rect.x, rect.y + corners.bottom, rect.width, straight};
}

void RoundedBox::OnPopulateSilhouette(UiMesh& mesh)
{
    AddBody(mesh, mesh.Snap(GetRect()));
}

void RoundedBox::AddBody(UiMesh& mesh, const Rect& rect) const
{
    if (!HasArea(rect) || (hollow && outline.width <= 0))
        return;
    BoxShape shape(mesh, rect, corners);
    const Color bottom = bottomColor ? Faded(*bottomColor, color.a) : color;
    if (outline.width <= 0)
        return shape.AddEdge(color, bottom, true);

    const auto rimOver = [&](Color fill) {
        // A hollow box has no fill to mix with, so its rim keeps the outline's own alpha.
        return hollow ? Faded(outline.color, color.a) : fill.Mix(outline.color.WithAlpha(color.a), outline.color.a);
    };
    // The width becomes whole pixels, at least one: 1.3 units at 2 pixels per unit are 2.6 pixels,
    // rounded to 3, or 1.5 units.
    const float width =
        std::max(1.0f, std::round(outline.width * mesh.RestingPixelsPerUnit())) / mesh.RestingPixelsPerUnit();
    if (hollow) {
        // The rim fades in from its own colour at zero alpha, so no other tint shows in the band.
        shape.AddContour(width + shape.HalfPixel(), outline.color.WithAlpha(0));
    } else {
        shape.AddContour(width + shape.HalfPixel(), color, bottom);
        shape.Fill();
    }
    // An outline about one pixel wide has no room for a flat rim between its inner and outer
    // bands.
    if (width > 2.01f * shape.HalfPixel())
        shape.AddContour(width - shape.HalfPixel(), rimOver(color), rimOver(bottom));
    shape.AddEdge(rimOver(color), rimOver(bottom), false);
}

void RoundedBox::AddShadow(UiMesh& mesh, const Rect& rect) const
{
    const Color shade = Faded(shadow.color, color.a);
    if (shade.a <= 0 || !HasArea(rect))
        return;
    const float blur = std::max(shadow.blur, 0.5f / mesh.PixelsPerUnit());
    const Rect cast = Rect::FromCorners(rect.Min() + shadow.offset, rect.Max() + shadow.offset);
    BoxShape shape(mesh, cast, {std::max(corners.top, blur), std::max(corners.bottom, blur)},
        shadow.blur > 0 ? ShadowTolerance : BoxShape::SharpTolerance);

    // The middle, which is most of the pixels, is left out when the box hides it.
    const bool hidden = IsOpaque(*this);
    // The cast shape shrunk by the length of its offset lies within the box, and the extra pixel
    // allows for the box's smooth edge. With an offset of 6 and a pixel of 1 unit, nothing deeper
    // than 7 is drawn unless the blur reaches deeper.
    const float reach = glm::length(shadow.offset) + 2 * shape.HalfPixel();
    if (hidden && reach > blur)
        shape.AddContour(reach, shade);
    shape.AddContour(blur, shade);
    if (!hidden)
        shape.Fill();
    for (const ShadowStop& stop : ShadowStops)
        shape.AddContour(blur * stop.inset, Faded(shade, stop.opacity));
}
