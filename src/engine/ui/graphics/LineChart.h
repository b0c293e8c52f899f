#pragma once

#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ChartDataSet {
    /// Joined in this order. Points that are not finite are left out.
    std::vector<Vec2> points;
    Color color{0, 0, 0, 1};
    float lineWidth = 6;
    /// The opacity of the area under the line at the top of the chart; it fades out towards the bottom.
    float areaAlpha = 0.25f;
    /// Of a dot on the rightmost point; 0 for none.
    float markerRadius = 0;
};

struct ChartBounds {
    float min = 0;
    float max = 0;
};

class AxisValueFormatter {
public:
    virtual ~AxisValueFormatter() = default;
    virtual std::string FormatAxisValue(int index, float value, float minValue, float maxValue) const = 0;
};

/// A child of the chart that is kept level with one of its grid lines and told what to show.
struct ChartLabel {
    Ref<RectTransform> rect;
    std::function<void(const std::string&)> setText;
};

/// Lines over a grid of level lines, which are drawn in the graphic's colour.
class LineChart : public Graphic {
public:
    std::vector<ChartDataSet> dataSets;
    /// An axis without bounds spans its points.
    std::optional<ChartBounds> horizontalBounds;
    std::optional<ChartBounds> verticalBounds;

    /// Around the plot. The labels stand in the left one.
    Edges margins;
    /// From the lower bound to the upper, evenly spaced.
    int gridLines = 4;
    /// One for each grid line, from the bottom up, or none.
    std::vector<ChartLabel> labels;
    /// Without one, labels show plain numbers.
    std::unique_ptr<AxisValueFormatter> verticalFormatter;

    /// Call it after changing points or bounds; it brings the labels up to date.
    void SetDirty();
    ChartBounds GetBounds(Axis axis) const;

    void OnPopulateMesh(UiMesh& mesh) override;

private:
    Rect GetPlot() const;
    float GridShare(int index) const;
    std::vector<Vec2> Project(const ChartDataSet& set) const;
    void PlaceLabel(RectTransform& label, float share) const;
};
