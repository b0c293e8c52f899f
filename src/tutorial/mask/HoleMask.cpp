/*
 * Draws a rectangle with a hole in it and lets pointer hits through the hole. RefreshView stores
 * the hole's corners and marks the layout dirty when they move; OnPopulateMesh draws from those
 * stored corners, while the hit test asks the target itself.
 */
#include "tutorial/mask/HoleMask.h"

#include "engine/ui/drawing/UiMesh.h"

namespace {

bool IsSamePoint(Vec2 a, Vec2 b)
{
    // The bound is a squared distance: points less than about 0.00001 apart count as equal.
    return glm::dot(a - b, a - b) < 9.9999994e-11f;
}

} // namespace

void HoleMask::RefreshView()
{
    const Rect hole = HasHole() ? _target->GetRectIn(GetRectTransform()) : Rect();
    if (IsSamePoint(hole.Min(), _targetMin) && IsSamePoint(hole.Max(), _targetMax))
        return;
    _targetMin = hole.Min();
    _targetMax = hole.Max();
    MarkLayoutDirty();
}

void HoleMask::OnPopulateMesh(UiMesh& mesh)
{
    const Vec2 half = GetRect().Size() / 2.0f;
    // While both stored corners are 0, the four inner points coincide in the centre and the
    // triangles leave no gap.
    const Vec2 corners[] = {-half, _targetMin, {_targetMax.x, _targetMin.y}, {half.x, -half.y}, _targetMax, half,
        {_targetMin.x, _targetMax.y}, {-half.x, half.y}};
    for (const Vec2 corner : corners)
        mesh.AddVertex(corner, color);
    // Below, right of, above and left of the hole.
    mesh.triangles = {{0, 1, 2}, {2, 3, 0}, {3, 2, 4}, {4, 5, 3}, {6, 7, 5}, {5, 4, 6}, {7, 6, 1}, {1, 0, 7}};
}

bool HoleMask::IsRaycastLocationValid(Vec2 screenPoint) const
{
    return !HasHole() || !_target->ContainsScreenPoint(screenPoint);
}
