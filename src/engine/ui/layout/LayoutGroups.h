#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Children in a line. Spare room goes to the flexible ones by their shares. When room is short, each gives up the
/// same share of what lies between its preferred and its minimum size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Across the line, stretches the children that have no size of their own. Flexible ones always stretch.
    bool stretchChildren = false;
    bool reverse = false;

    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

    LayoutSize Measure(Axis axis) override;

private:
    LayoutSize SumOfChildren() const;
    void ArrangeInLine();

    Axis direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// From the top down, stretching its children unless told not to.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical)
    {
        stretchChildren = true;
        alignment.y = Align::Start;
    }
};

/// Children on top of each other; it is as large as the largest.
class StackLayoutGroup : public LayoutGroup {
public:
    /// Stretch the children that have no size of their own. Flexible ones always stretch.
    bool stretchWidth = true;
    bool stretchHeight = true;

    void Arrange(Axis axis) override;

protected:
    LayoutSize Measure(Axis axis) override { return MeasureOverlaid(axis); }
};

/// Rows of equal cells. A last row that is not full follows the alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    int columns = 2;
    Vec2 spacing{0};
    /// With no width the columns share the group's; with no height the cells are as tall as the tallest child.
    Vec2 cellSize{0};

    void Arrange(Axis axis) override;

protected:
    LayoutSize Measure(Axis axis) override;

private:
    int GetCellCount(Axis axis) const;
    float GetSpan(Axis axis, int cells, float cell) const;
    LayoutSize MeasureCell(Axis axis) const;
    float GetCellSize(Axis axis) const;
};
