/*
 * Trims a finished mesh with straight cuts. Bars take one cut across the way they grow, while
 * round fills take cuts through the centre. Shares of 0 and 1 skip the cuts, so a full shape keeps
 * its own edges.
 */
#include "engine/ui/graphics/Fill.h"

#include "engine/ui/drawing/UiMesh.h"

#include <cmath>

namespace {

/// Keeps what lies ahead of `point`, with a smooth edge.
void CutAt(UiMesh& mesh, Vec2 point, Vec2 ahead)
{
    const float pixel = 1 / mesh.PixelsPerUnit();
    // Starting half a pixel behind the point centres the one-pixel band on it.
    mesh.Cut(ahead, glm::dot(ahead, point) - pixel / 2, pixel);
}

/// `side` is 1 for clockwise and -1 for the other way.
void CutToSector(UiMesh& mesh, Vec2 center, float side, float amount)
{
    const float angle = amount * 2 * Pi;
    const Vec2 firstHalf{side, 0};
    // Clockwise at 0.25 this is {0, 1}, which leaves the upper right quarter.
    const Vec2 backFromEnd{-side * std::cos(angle), std::sin(angle)};
    if (amount <= 0.5f) {
        CutAt(mesh, center, firstHalf);
        CutAt(mesh, center, backFromEnd);
        return;
    }
    // A sector past half a turn is not convex, so two cuts cannot make it. The copy must be taken
    // before `mesh` loses its other half.
    UiMesh secondHalf = mesh;
    secondHalf.Cut(-firstHalf, glm::dot(-firstHalf, center));
    CutAt(secondHalf, center, backFromEnd);
    mesh.Cut(firstHalf, glm::dot(firstHalf, center));
    mesh.Append(secondHalf);
}

} // namespace

void CutToFill(UiMesh& mesh, const Rect& rect, FillMethod method, float amount)
{
    amount = Clamp01(amount);
    if (amount == 0)
        mesh.triangles.clear();
    if (amount == 0 || amount == 1)
        return;
    const Vec2 filled = rect.Size() * amount;
    switch (method) {
    case FillMethod::Right: return CutAt(mesh, rect.Min() + filled, {-1, 0});
    case FillMethod::Left: return CutAt(mesh, rect.Max() - filled, {1, 0});
    case FillMethod::Up: return CutAt(mesh, rect.Min() + filled, {0, -1});
    case FillMethod::Down: return CutAt(mesh, rect.Max() - filled, {0, 1});
    case FillMethod::Clockwise: return CutToSector(mesh, rect.Center(), 1, amount);
    case FillMethod::CounterClockwise: return CutToSector(mesh, rect.Center(), -1, amount);
    }
}
