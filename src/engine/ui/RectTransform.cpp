/*
 * Works out a rectangle from its anchors, pivot, anchored position and size delta, reading the
 * parent's rectangle on each call instead of caching it. A parent's change therefore shows at once
 * in its children. Setters that affect layout mark this object and its ancestors dirty, while
 * moving the anchored position marks nothing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/drawing/UiSpace.h"

#include <typeinfo>

RectTransform* RectTransform::Of(const GameObject& object)
{
    Transform& transform = object.GetTransform();
    // The class is final, so comparing exact types misses no derived one.
    return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform* RectTransform::GetParentRect() const
{
    const GameObject* parent = GetObject().GetParent();
    return parent ? Of(*parent) : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    if (min == anchorMin && max == anchorMax)
        return;
    anchorMin = min;
    anchorMax = max;
    // The place a group gave the pivot was relative to the old anchors, so it is forgotten.
    layout.place = {};
    MarkLayoutDirty();
}

void RectTransform::SetPivot(Vec2 value)
{
    if (std::exchange(pivot, value) != value)
        MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    // Only what differs counts as set by hand, so changing a height does not pin a width that a group gave.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::exchange(sizeDelta[axis], value[axis]) != value[axis]) {
            layout.ownSize[axis] = value[axis];
            MarkLayoutDirty();
        }
    }
}

Vec2 RectTransform::GetOffsetMin() const
{
    // With no offset, a size delta of 100 and a centred pivot, this is -50.
    return anchoredPosition - sizeDelta * pivot;
}

Vec2 RectTransform::GetOffsetMax() const
{
    return GetOffsetMin() + sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // The size must come first, since the next line uses the new size delta.
    SetSizeDelta(max - min);
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch(Edges insets)
{
    SetAnchors({0, 0}, {1, 1});
    // Right and top are negated because those offsets start at the upper-right corner, where
    // inwards is negative.
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void RectTransform::Pin(Vec2 point, Vec2 offset, Vec2 size)
{
    SetAnchors(point, point);
    SetPivot(point);
    SetSizeDelta(size);
    anchoredPosition = offset;
}

void RectTransform::SetSize(Axis axis, float size)
{
    const Vec2 before = sizeDelta;
    DriveSize(axis, size);
    // Also marks when only the own size differs: a size that a group had already given now counts
    // as set by hand.
    if (std::exchange(layout.ownSize[Index(axis)], size) != size || sizeDelta != before)
        MarkLayoutDirty();
}

// Neither records an own size nor marks layout dirty; callers see to that. With anchors 300 apart,
// a size of 200 stores -100.
void RectTransform::DriveSize(Axis axis, float size)
{
    sizeDelta[Index(axis)] = size - GetAnchorSpan()[Index(axis)];
}

Vec2 RectTransform::GetSize() const
{
    // A size delta more negative than the anchor span gives zero, not a negative size.
    return glm::max(GetAnchorSpan() + sizeDelta, 0.0f);
}

Rect RectTransform::GetRect() const
{
    const Vec2 size = GetSize();
    // A size of 200 by 100 with pivot {0.5, 1} gives {-100, -100, 200, 100}.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const
{
    const Vec2 min = GetRect().Min();
    const Vec2 max = GetRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
        TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::GetScreenRect() const
{
    return UiSpace::Of(*this).ToScreen(GetRect());
}

Rect RectTransform::GetRectIn(const RectTransform& other) const
{
    // Starting from the opposite extremes lets the first corner replace both bounds. All four
    // corners count, as either rectangle may be rotated.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3 corner : GetWorldCorners()) {
        const Vec2 local = other.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return Rect::FromCorners(min, max);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    return UiSpace::Of(*this).ToLocal(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const
{
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && GetRect().Contains(*local);
}

void RectTransform::MarkLayoutDirty()
{
    // Switching an object on marks its parent, so the mark need not climb past one that is off.
    for (RectTransform* at = this; at; at = at->GetObject().IsActiveSelf() ? at->GetParentRect() : nullptr)
        at->layout.dirty = true;
}

Vec3 RectTransform::GetLocalPosition() const
{
    // Only the anchored position is stored, so the local position shifts when the parent's
    // rectangle changes.
    return {GetAnchorPoint() + anchoredPosition, 0};
}

void RectTransform::SetLocalPosition(Vec3 position)
{
    anchoredPosition = Vec2(position) - GetAnchorPoint();
}

std::unique_ptr<Transform> RectTransform::MakeChild() const
{
    return std::make_unique<RectTransform>();
}

Rect RectTransform::GetParentArea() const
{
    const RectTransform* parent = GetParentRect();
    // Without a parent rectangle the area is empty, so the anchors add nothing, as for a canvas at
    // the root.
    return parent ? parent->GetRect() : Rect{};
}

Vec2 RectTransform::GetAnchorSpan() const
{
    // Equal anchors span nothing, which also spares the walk up through the parents' sizes.
    return anchorMin == anchorMax ? Vec2(0) : GetParentArea().Size() * (anchorMax - anchorMin);
}

Vec2 RectTransform::GetAnchorPoint() const
{
    const Rect area = GetParentArea();
    // The pivot picks the point inside the anchor box: in a 400 wide parent with a centred pivot,
    // anchors 0 to 1 and pivot 0.25 give -200 + 100 = -100.
    return area.Min() + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}
