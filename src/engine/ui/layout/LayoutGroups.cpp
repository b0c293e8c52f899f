/*
 * Arranges children in a line, on top of each other or in a grid. Each group handles one axis at a
 * time: `Measure` reports what the children need plus padding, and `Arrange` divides the room
 * there is. Axes on which the children share one span go through the overlay helpers of the base
 * class.
 */
#include "engine/ui/layout/LayoutGroups.h"

#include <algorithm>

LayoutSize LinearLayoutGroup::Measure(Axis axis)
{
    if (axis != direction)
        return MeasureOverlaid(axis);
    const LayoutSize sum = SumOfChildren();
    return {sum.min + GetPadding(axis), sum.preferred + GetPadding(axis)};
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    if (axis == direction)
        ArrangeInLine();
    else
        ArrangeOverlaid(axis, stretchChildren);
}

LayoutSize LinearLayoutGroup::SumOfChildren() const
{
    // The clamp keeps an empty group from having a negative gap.
    const float gaps = spacing * std::max(0.0f, static_cast<float>(GetLayoutChildren().size()) - 1);
    LayoutSize sum{gaps, gaps, 0};
    for (const RectTransform* child : GetLayoutChildren()) {
        const LayoutSize& asked = child->GetLayoutSize(direction);
        sum.min += asked.min;
        sum.preferred += asked.preferred;
        // A negative value means unset and must not take away from the others' shares.
        sum.flexible += std::max(asked.flexible, 0.0f);
    }
    return sum;
}

void LinearLayoutGroup::ArrangeInLine()
{
    const LayoutSize sum = SumOfChildren();
    const float room = GetInnerSize(direction);
    // How far all children get from minimum to preferred. Two that ask for 20 to 60 with a gap of
    // 10 need 50 to 130; a room of 90 grants 0.5, so each gets 40.
    const float granted = sum.preferred > sum.min ? Clamp01((room - sum.min) / (sum.preferred - sum.min)) : 1;
    // Room beyond the preferred sum is split by flexible value. A room of 170 for the same two,
    // with values 1 and 3, leaves 40 to spare, so they get 70 and 90.
    const float sparePerShare = sum.flexible > 0 ? std::max(0.0f, room - sum.preferred) / sum.flexible : 0;

    // Once spare room is handed out the line fills the group, and alignment has no effect.
    float position = GetStartOffset(direction, Lerp(sum.min, sum.preferred, granted) + sparePerShare * sum.flexible);
    const std::vector<RectTransform*>& line = GetLayoutChildren();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Reversing changes only who comes first; positions still run from the left or the top.
        RectTransform& child = *line[reverse ? line.size() - 1 - i : i];
        const LayoutSize& asked = child.GetLayoutSize(direction);
        const float size = Lerp(asked.min, asked.preferred, granted) + sparePerShare * std::max(asked.flexible, 0.0f);
        SetChildAlongAxis(child, direction, position, size);
        position += size + spacing;
    }
}

void StackLayoutGroup::Arrange(Axis axis)
{
    ArrangeOverlaid(axis, axis == Axis::Horizontal ? stretchWidth : stretchHeight);
}

LayoutSize GridLayoutGroup::Measure(Axis axis)
{
    const LayoutSize cell = MeasureCell(axis);
    const int cells = GetCellCount(axis);
    return {GetSpan(axis, cells, cell.min) + GetPadding(axis), GetSpan(axis, cells, cell.preferred) + GetPadding(axis)};
}

void GridLayoutGroup::Arrange(Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const int count = static_cast<int>(GetLayoutChildren().size());
    const int perRow = GetCellCount(Axis::Horizontal);
    const float cell = GetCellSize(axis);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A last row that is not full is aligned by its own cells: of five children in three
        // columns, it holds two.
        const int cells = horizontal ? std::min(perRow, count - row * perRow) : GetCellCount(axis);
        const float start = GetStartOffset(axis, GetSpan(axis, cells, cell));
        const float position = start + (cell + spacing[Index(axis)]) * (horizontal ? i % perRow : row);
        RectTransform& child = *GetLayoutChildren()[i];
        const float size = SizeInRoom(child.GetLayoutSize(axis), cell, true);
        // A child smaller than its cell sits in the middle of it.
        SetChildAlongAxis(child, axis, position + (cell - size) / 2, size);
    }
}

int GridLayoutGroup::GetCellCount(Axis axis) const
{
    const int perRow = std::max(columns, 1);
    // Rows are rounded up, so five children in three columns make two. At least one column also
    // keeps the divisions by `perRow` valid.
    return axis == Axis::Horizontal ? perRow : (static_cast<int>(GetLayoutChildren().size()) + perRow - 1) / perRow;
}

float GridLayoutGroup::GetSpan(Axis axis, int cells, float cell) const
{
    return cell * cells + spacing[Index(axis)] * std::max(cells - 1, 0);
}

LayoutSize GridLayoutGroup::MeasureCell(Axis axis) const
{
    if (const float fixed = cellSize[Index(axis)]; fixed > 0)
        return {fixed, fixed};
    const LayoutSize largest = MeasureOverlaid(axis);
    // `MeasureOverlaid` includes the padding, which `Measure` adds once for the whole grid.
    return {largest.min - GetPadding(axis), largest.preferred - GetPadding(axis)};
}

float GridLayoutGroup::GetCellSize(Axis axis) const
{
    const int cells = std::max(GetCellCount(axis), 1);
    // A span of cells of size 0 is just the gaps. An inner width of 320 with three columns and
    // gaps of 10 leaves 100 for each.
    const float room = (GetInnerSize(axis) - GetSpan(axis, cells, 0)) / cells;
    // Only columns without a fixed width are asked to stretch; rows keep to their preferred height
    // or shrink towards the minimum.
    return SizeInRoom(MeasureCell(axis), room, axis == Axis::Horizontal && cellSize.x <= 0);
}
