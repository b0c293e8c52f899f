#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// A centred grid of equal cells that are scaled down together until they fit. It asks for no size of its own.
class CompanyParametersLayoutGroup : public LayoutGroup {
public:
    int maxColumns = 3;
    float horizontalSpacing = 30;
    float verticalSpacing = 30;

    int MaxColumns() const { return maxColumns; }
    float HorizontalSpacing() const { return horizontalSpacing; }
    float VerticalSpacing() const { return verticalSpacing; }

    void Arrange(Axis axis) override;

protected:
    LayoutSize Measure(Axis) override { return {0, 0, -1}; }

private:
    void ApplyLayout(Axis axis);
    Vec2 GetCellSize() const;
    float GetSpacing(Axis axis) const;
    /// The scale at which that many cells just fill the axis.
    float GetFittingScale(Axis axis, float cell, int cells) const;
    /// Where the cell at `index` of a centred line of `cells` starts.
    float GetPosition(Axis axis, float scaledCell, int cells, int index) const;
};
