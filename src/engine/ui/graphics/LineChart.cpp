/*
 * Draws level grid lines and, over them, the data sets in order, each as a faded area, a line and
 * an optional marker. Points pass from data values to shares of the bounds and then to places in
 * the plot. Bounds that are not given are worked out anew on each request, so drawing follows the
 * points by itself. The labels do not: only `SetDirty` places them and sets their text.
 */
#include "engine/ui/graphics/LineChart.h"

#include "engine/ui/drawing/UiMesh.h"
#include "engine/ui/graphics/BoxShape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float GridLineWidth = 2;
constexpr float LabelGap = 12;
constexpr float LabelHeight = 48;

bool IsFinite(Vec2 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Bounds that span nothing put everything in the middle.
float ShareOf(float value, ChartBounds bounds)
{
    return bounds.max > bounds.min ? Clamp01((value - bounds.min) / (bounds.max - bounds.min)) : 0.5f;
}

// Each point adds a vertex on the line and one at its foot, and a quad joins them to the pair
// before. The indices `top - 2` and `foot - 2` hold only while no other vertices are added in
// between. The plot must have a height, which `OnPopulateMesh` checks.
void AddArea(UiMesh& mesh, const Rect& plot, const std::vector<Vec2>& line, Color color)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Opacity follows the height, so a point halfway up with an alpha of 0.25 gets 0.125.
        const int top = mesh.AddVertex(line[i], color.WithAlpha(color.a * (line[i].y - plot.y) / plot.height));
        const int foot = mesh.AddVertex({line[i].x, plot.y}, color.WithAlpha(0));
        if (i > 0)
            mesh.AddQuad(top - 2, foot - 2, foot, top);
    }
}

void AddDisc(UiMesh& mesh, Vec2 center, float radius, Color color)
{
    BoxShape(mesh, Rect::FromCorners(center - radius, center + radius), Corners::Round()).AddEdge(color, color, true);
}

void AddDataSet(UiMesh& mesh, const Rect& plot, const std::vector<Vec2>& line, const ChartDataSet& set)
{
    if (set.areaAlpha > 0)
        AddArea(mesh, plot, line, set.color.WithAlpha(set.areaAlpha));
    mesh.AddLine(line, set.lineWidth, set.color);
    if (set.markerRadius > 0 && !line.empty()) {
        // The maximum of an empty range is undefined, hence the check above. Among equal x values
        // the first point wins.
        const Vec2 newest = std::ranges::max(line, {}, [](Vec2 point) { return point.x; });
        AddDisc(mesh, newest, set.markerRadius * 2, set.color.WithAlpha(0.2f));
        AddDisc(mesh, newest, set.markerRadius, set.color);
    }
}

} // namespace

void LineChart::SetDirty()
{
    const ChartBounds bounds = GetBounds(Axis::Vertical);
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        // Bounds of 0 and 30 with four grid lines give 0, 10, 20 and 30.
        const float value = Lerp(bounds.min, bounds.max, GridShare(i));
        PlaceLabel(*labels[i].rect, GridShare(i));
        labels[i].setText(verticalFormatter ? verticalFormatter->FormatAxisValue(i, value, bounds.min, bounds.max)
                                            : fmt::format("{:.4g}", value));
    }
}

// Bounds that were given win. Otherwise all data sets share one span, so their lines can be
// compared, and without a finite point it is 0 to 0.
ChartBounds LineChart::GetBounds(Axis axis) const
{
    if (const auto& given = axis == Axis::Horizontal ? horizontalBounds : verticalBounds)
        return *given;
    std::optional<ChartBounds> span;
    for (const ChartDataSet& set : dataSets) {
        for (const Vec2 point : set.points) {
            const float value = point[Index(axis)];
            // Both coordinates must be finite, as in `Project`, so a point that is not drawn
            // cannot widen the span.
            if (IsFinite(point))
                span = {std::min(value, span ? span->min : value), std::max(value, span ? span->max : value)};
        }
    }
    return span.value_or(ChartBounds{});
}

void LineChart::OnPopulateMesh(UiMesh& mesh)
{
    const Rect plot = GetPlot();
    if (plot.width <= 0 || plot.height <= 0)
        return;
    for (int i = 0; i < gridLines; ++i) {
        const float y = plot.y + plot.height * GridShare(i);
        mesh.AddRect(mesh.Snap(Rect{plot.x, y - GridLineWidth / 2, plot.width, GridLineWidth}), color);
    }
    for (const ChartDataSet& set : dataSets)
        AddDataSet(mesh, plot, Project(set), set);
}

Rect LineChart::GetPlot() const
{
    return margins.Shrink(GetRect());
}

float LineChart::GridShare(int index) const
{
    // Four lines give 0, 1/3, 2/3 and 1. A single line lies at the bottom, without a division by
    // zero.
    return static_cast<float>(index) / std::max(gridLines - 1, 1);
}

std::vector<Vec2> LineChart::Project(const ChartDataSet& set) const
{
    const Rect plot = GetPlot();
    const ChartBounds across = GetBounds(Axis::Horizontal);
    const ChartBounds upward = GetBounds(Axis::Vertical);
    std::vector<Vec2> line;
    for (const Vec2 point : set.points) {
        // `ShareOf` clamps, so points outside the bounds land on the plot's border.
        if (IsFinite(point))
            line.push_back(plot.Min() + plot.Size() * Vec2(ShareOf(point.x, across), ShareOf(point.y, upward)));
    }
    return line;
}

void LineChart::PlaceLabel(RectTransform& label, float share) const
{
    label.SetAnchors({0, share}, {0, share});
    label.SetPivot({0, 0.5f});
    label.SetSizeDelta({margins.left - LabelGap, LabelHeight});
    // The anchor is a share of the whole chart, but grid lines are spaced within the margins. With
    // margins of 40 below and 20 above, the middle label moves up by 10.
    label.SetAnchoredPosition({0, margins.bottom - share * margins.Vertical()});
}
