/*
 * Lays the children out as a centred grid whose cells share the largest preferred width and height
 * found among them. The horizontal pass only sets widths, and the vertical pass then places the
 * children along both axes. One scale, at most 1, serves both axes, so cells keep their
 * proportions; the gaps between them are not scaled.
 */
#include "screens/parameters/CompanyParametersLayoutGroup.h"

#include <algorithm>

void CompanyParametersLayoutGroup::Arrange(Axis axis)
{
    if (axis == Axis::Horizontal) {
        // Heights are not known yet, and the scale depends on them; the children only need their width for now.
        const float width = GetCellSize().x;
        for (RectTransform* child : GetLayoutChildren()) {
            if (width > 0)
                child->SetSizeDelta({width, child->GetSizeDelta().y});
        }
        return;
    }
    ApplyLayout(Axis::Horizontal);
    ApplyLayout(Axis::Vertical);
}

void CompanyParametersLayoutGroup::ApplyLayout(Axis axis)
{
    const Vec2 cell = GetCellSize();
    // Without children the cell is zero. Returning here keeps count at 1 or more, which std::clamp
    // below needs for its upper bound, and avoids a division by zero in GetFittingScale.
    if (cell.x <= 0 || cell.y <= 0)
        return;
    const int count = static_cast<int>(GetLayoutChildren().size());
    // Five children with maxColumns 3 give 3 columns and (5 + 2) / 3 = 2 rows. The last row is
    // then centred as a line of 5 - 3 = 2 cells.
    const int columns = std::clamp(maxColumns, 1, count);
    const int rows = (count + columns - 1) / columns;
    const float scale = Clamp01(
        std::min(GetFittingScale(Axis::Horizontal, cell.x, columns), GetFittingScale(Axis::Vertical, cell.y, rows)));

    const float size = cell[Index(axis)];
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const float position = axis == Axis::Vertical
            ? GetPosition(axis, size * scale, rows, row)
            : GetPosition(axis, size * scale, std::min(columns, count - columns * row), i % columns);
        RectTransform& child = *GetLayoutChildren()[i];
        child.SetLocalScale(Vec3(scale));
        SetChildAlongAxis(child, axis, position, size, scale);
    }
}

Vec2 CompanyParametersLayoutGroup::GetCellSize() const
{
    Vec2 cell(0);
    for (const RectTransform* child : GetLayoutChildren()) {
        cell.x = std::max(cell.x, child->GetLayoutSize(Axis::Horizontal).preferred);
        cell.y = std::max(cell.y, child->GetLayoutSize(Axis::Vertical).preferred);
    }
    return cell;
}

float CompanyParametersLayoutGroup::GetSpacing(Axis axis) const
{
    return axis == Axis::Horizontal ? horizontalSpacing : verticalSpacing;
}

float CompanyParametersLayoutGroup::GetFittingScale(Axis axis, float cell, int cells) const
{
    // Gaps are taken off before dividing: three cells of 120 with gaps of 30 in 360 give (360 -
    // 60) / 360, about 0.83.
    return (GetInnerSize(axis) - GetSpacing(axis) * (cells - 1)) / (cell * cells);
}

float CompanyParametersLayoutGroup::GetPosition(Axis axis, float scaledCell, int cells, int index) const
{
    const float span = scaledCell * cells + GetSpacing(axis) * (cells - 1);
    return GetLeadingPadding(axis) + (GetInnerSize(axis) - span) / 2 + (scaledCell + GetSpacing(axis)) * index;
}
