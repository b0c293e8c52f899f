/*
 * Maps a rectangle's local points to screen pixels through two axis vectors and an origin. Of
 * climbs to the outermost rectangle and enters each child on the way back; ToLocal undoes the
 * result.
 */
#include "engine/ui/drawing/UiSpace.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

float Determinant(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

UiSpace UiSpace::Of(const RectTransform& rect)
{
    const RectTransform* parent = rect.GetParentRect();
    return (parent ? Of(*parent) : UiSpace{}).Enter(rect);
}

UiSpace UiSpace::Enter(const RectTransform& child) const
{
    const Quat rotation = child.GetLocalRotation();
    const Vec3 scale = child.GetLocalScale();
    const Vec2 childRight = rotation * Vec3(scale.x, 0, 0);
    const Vec2 childUp = rotation * Vec3(0, scale.y, 0);
    return {right * childRight.x + up * childRight.y, right * childUp.x + up * childUp.y,
        ToScreen(Vec2(child.GetLocalPosition()))};
}

Rect UiSpace::ToScreen(const Rect& rect) const
{
    const Vec2 center = ToScreen(rect.Center());
    // Half a side along each axis, signs dropped: a square of side 2 turned by 45 degrees gets
    // extents of about 1.41.
    const Vec2 extents = (glm::abs(right) * rect.width + glm::abs(up) * rect.height) / 2.0f;
    return Rect::FromCorners(center - extents, center + extents);
}

std::optional<Vec2> UiSpace::ToLocal(Vec2 screenPoint) const
{
    if (IsFlat())
        return std::nullopt;
    const Vec2 offset = screenPoint - origin;
    // Cramer's rule, whose divisor is zero when the axes are parallel; the flat check above keeps
    // that out.
    return Vec2(Determinant(offset, up), Determinant(right, offset)) / Determinant(right, up);
}

float UiSpace::Scale() const
{
    return std::sqrt(std::abs(Determinant(right, up)));
}

bool UiSpace::IsFlat() const
{
    // Negated so that a scale that is not a number counts as flat too.
    return !(Scale() > 1e-3f);
}

bool UiSpace::IsUpright() const
{
    return std::abs(right.y) + std::abs(up.x) < 1e-5f;
}
