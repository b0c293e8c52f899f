/*
 * Builds a box with rounded corners out of rings of vertices. The constructor prepares one quarter
 * arc that all corners share, AddContour lays a ring and joins it to the one before, and Fill
 * covers the inside of the latest ring. Since both work on the latest ring, the order of calls
 * shapes the result.
 */
#include "engine/ui/graphics/BoxShape.h"

#include "engine/ui/drawing/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int MaxArcSegments = 24;

Corners FitCorners(Corners corners, Vec2 size)
{
    const float top = std::clamp(corners.top, 0.0f, size.x / 2);
    const float bottom = std::clamp(corners.bottom, 0.0f, size.x / 2);
    // Radii too tall for the box shrink in proportion: 40 and 40 in a height of 60 become 30 each.
    const float fit = top + bottom > size.y ? size.y / (top + bottom) : 1;
    return {top * fit, bottom * fit};
}

} // namespace

BoxShape::BoxShape(UiMesh& mesh, const Rect& rect, Corners wanted, float tolerance)
    : mesh(mesh), rect(rect), corners(FitCorners(wanted, rect.Size()))
{
    // A chord over the angle a strays radius * a^2 / 8 from its arc.
    const float radius = std::max(corners.top, corners.bottom) * mesh.PixelsPerUnit();
    // A radius of 32 pixels with a tolerance of 0.25 gives 1.57 * 4 = 6.28, so 7 segments. Without
    // rounding there are none, and a corner is a single vertex.
    const int segments = std::min(ToInt(std::ceil(Pi / 2 * std::sqrt(radius / (8 * tolerance)))), MaxArcSegments);
    arc.reserve(segments + 1);
    arc.emplace_back(1, 0);
    for (int i = 1; i <= segments; ++i)
        arc.emplace_back(std::cos(Pi / 2 * i / segments), std::sin(Pi / 2 * i / segments));
}

void BoxShape::AddContour(float inset, Color top, Color bottom)
{
    // Capped so that a ring cannot turn inside out; a negative inset lies outside the rectangle.
    inset = std::min({inset, rect.width / 2, rect.height / 2});
    const Vec2 half = rect.Size() / 2.0f - inset;
    const int previous = std::exchange(contour, static_cast<int>(mesh.vertices.size()));

    for (const Vec2 quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const float corner = quadrant.y > 0 ? corners.top : corners.bottom;
        // A rounded corner keeps its centre as the inset changes, and a square one stays square
        // even outside.
        const float radius = corner > 0 ? std::max(corner - inset, 0.0f) : 0;
        for (std::size_t i = 0; i < arc.size(); ++i) {
            // Every second quadrant runs through the arc backwards, so the ring goes round in one
            // direction.
            const Vec2 direction = arc[quadrant.x == quadrant.y ? i : arc.size() - 1 - i];
            const Vec2 point = rect.Center() + quadrant * (half - radius + direction * radius);
            mesh.AddVertex(point, bottom.Mix(top, Clamp01((point.y - rect.y) / rect.height)));
        }
    }
    // The first ring has nothing to join. Rings have equal counts, so vertex i faces vertex i.
    for (int i = 0; previous >= 0 && i < ContourSize(); ++i) {
        const int next = (i + 1) % ContourSize();
        mesh.AddQuad(previous + i, previous + next, contour + next, contour + i);
    }
}

void BoxShape::Fill()
{
    // Level strips from the top down: a fan's long slivers would touch many more blocks of pixels.
    const int size = ContourSize();
    // Both sides start at the top and go down, the right one against the ring's order: with 4
    // vertices right gives 0, 3 and left gives 1, 2.
    const auto right = [&](int step) { return contour + (size + size / 4 - 1 - step) % size; };
    const auto left = [&](int step) { return contour + size / 4 + step; };
    for (int step = 0; step + 1 < size / 2; ++step)
        mesh.AddQuad(right(step), left(step), left(step + 1), right(step + 1));
}

void BoxShape::AddEdge(Color top, Color bottom, bool filled)
{
    // The edge fades over one pixel centred on the outline. Filling has to happen before the
    // transparent outer ring becomes the latest.
    AddContour(HalfPixel(), top, bottom);
    if (filled)
        Fill();
    AddContour(-HalfPixel(), top.WithAlpha(0), bottom.WithAlpha(0));
}

float BoxShape::HalfPixel() const
{
    return 0.5f / mesh.PixelsPerUnit();
}
