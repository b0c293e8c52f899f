/*
 * Holds what layout groups share: the list of children, padding, alignment and placing along one
 * axis. Measuring the width collects the children, and all later steps reuse that list, so it must
 * come first in each pass. Derived groups choose sizes and positions, and `SetChildAlongAxis`
 * writes them to the child.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>

LayoutSize LayoutGroup::MeasureWidth()
{
    CollectChildren();
    return Measure(Axis::Horizontal);
}

LayoutSize LayoutGroup::MeasureHeight(float)
{
    return Measure(Axis::Vertical);
}

float LayoutGroup::GetPadding(Axis axis) const
{
    return axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical();
}

float LayoutGroup::GetLeadingPadding(Axis axis) const
{
    return axis == Axis::Horizontal ? padding.left : padding.top;
}

float LayoutGroup::GetInnerSize(Axis axis) const
{
    return std::max(0.0f, GetRectTransform().GetSize()[Index(axis)] - GetPadding(axis));
}

float LayoutGroup::GetStartOffset(Axis axis, float contentSize) const
{
    // Content of 40 in a room of 100, centred, starts 30 past the padding. Content larger than the
    // room gives a negative share and sticks out on both sides when centred.
    return GetLeadingPadding(axis) + (GetInnerSize(axis) - contentSize) * alignment[Index(axis)];
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size, float scale)
{
    const int index = Index(axis);
    const bool horizontal = axis == Axis::Horizontal;
    // Children hang from the left or the top edge. As y grows upwards, vertical places are
    // negative.
    child.anchorMin[index] = child.anchorMax[index] = horizontal ? 0 : 1;
    child.sizeDelta[index] = size;

    const float span = size * scale;
    // Position 10, size 40 and a pivot of 0.5 give 30 across, or -30 downwards.
    const float place = horizontal ? position + span * child.pivot.x : -position - span * (1 - child.pivot.y);
    // The comparison is with the place computed last time, not with the current position, which a
    // tween may have changed.
    if (std::exchange(child.layout.place[index], place) != place)
        child.anchoredPosition[index] = place;
}

LayoutSize LayoutGroup::MeasureOverlaid(Axis axis) const
{
    LayoutSize largest{0, 0};
    for (const RectTransform* child : children) {
        largest.min = std::max(largest.min, child->GetLayoutSize(axis).min);
        largest.preferred = std::max(largest.preferred, child->GetLayoutSize(axis).preferred);
    }
    return {largest.min + GetPadding(axis), largest.preferred + GetPadding(axis)};
}

void LayoutGroup::ArrangeOverlaid(Axis axis, bool stretch)
{
    const float room = GetInnerSize(axis);
    for (RectTransform* child : children) {
        const float size = SizeInRoom(child->GetLayoutSize(axis), room, stretch);
        SetChildAlongAxis(*child, axis, GetStartOffset(axis, size), size);
    }
}

float LayoutGroup::SizeInRoom(const LayoutSize& asked, float room, bool stretch)
{
    // Zero flexible refuses stretching; a negative one leaves the choice to the group.
    const bool fills = asked.flexible > 0 || (stretch && asked.flexible < 0);
    // The minimum wins even over the room: asking for 30 to 80 gives 50 in a room of 50, but 30 in
    // a room of 20.
    return std::max(asked.min, fills ? room : std::min(asked.preferred, room));
}

void LayoutGroup::CollectChildren()
{
    children.clear();
    for (const auto& child : GetObject().GetChildren()) {
        RectTransform* rect = child->IsActiveSelf() ? RectTransform::Of(*child) : nullptr;
        const auto* element = rect ? FindEnabled<LayoutElement>(*child) : nullptr;
        if (rect && !(element && element->ignoreLayout))
            children.push_back(rect);
    }
}
