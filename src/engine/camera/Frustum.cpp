/*
 * Keeps the four side planes of a view, facing inwards, and tests boxes against them; depth is not
 * tested.
 */
#include "engine/camera/Frustum.h"

#include <algorithm>

Frustum::Frustum(const Mat4& viewProjection, const Rect& window)
{
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[0] - rows[3] * window.x, rows[3] * window.Max().x - rows[0], rows[1] - rows[3] * window.y,
        rows[3] * window.Max().y - rows[1]};
}

bool Frustum::Touches(const Bounds& box, const Mat4& pose) const
{
    return std::ranges::all_of(planes, [&](const Vec4& edge) {
        // Brings the plane into the box's own space, where the box is axis-aligned.
        const Vec4 plane = edge * pose;
        return glm::dot(plane, Vec4(box.center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.extents) >= 0;
    });
}
