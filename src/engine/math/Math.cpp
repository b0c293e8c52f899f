/*
 * Builds rotations and matrices on glm, and does the arithmetic of rectangles and boxes. Euler and
 * EulerAngles must keep to the same order of angles, as each undoes the other.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

Quat Euler(Vec3 degrees)
{
    // The rightmost factor acts first.
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
        glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // In Euler's order the z axis ends up with y = -sin(pitch). Rounding can carry that slightly
    // past 1, where asin would give NaN, hence the clamp.
    const float pitch = std::asin(glm::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(axes[2].y) > 0.99999f)
        return {Degrees(pitch), Degrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {Degrees(pitch), Degrees(std::atan2(axes[2].x, axes[2].z)), Degrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat Inverse(Quat rotation)
{
    return glm::inverse(rotation);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Rect Rect::Intersect(const Rect& other) const
{
    const Vec2 min = glm::max(Min(), other.Min());
    // Without overlap the upper corner is raised to `min`, so a side becomes 0 instead of
    // negative.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Sums how far each half-axis reaches along the world axes, whatever its sign. A unit cube
    // turned 45 degrees about y reaches 0.5 * 0.707 * 2 = 0.707 along x.
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {Vec3(matrix * Vec4(center, 1)), reach};
}
