/*
 * Builds a line chart with a money scale, adding one text label for each grid line.
 */
#include "scenes/ui/Charts.h"

#include "engine/text/TextGraphic.h"
#include "scenes/ui/Elements.h"
#include "screens/common/MoneyAxisValueFormatter.h"

namespace {

void AddLabel(LineChart& chart)
{
    GameObject& label = Number(Theme::Fine).Named("Level").Right().BuildIn(chart.GetObject());
    const Ref<TextGraphic> text = label.Get<TextGraphic>();
    // The callback keeps its own Ref to the text, since it is called after this function's locals
    // are gone.
    chart.labels.push_back({RectTransform::Of(label), [text](const std::string& amount) { text->SetText(amount); }});
}

} // namespace

Element MoneyChart(std::vector<ChartDataSet> lines, int gridLines)
{
    return Element("Chart").Add<LineChart>([lines = std::move(lines), gridLines](LineChart& chart) {
        // This copies the lines, because a lambda that is not mutable cannot give its captures
        // away.
        chart.dataSets = lines;
        chart.color = Theme::Track;
        chart.raycastTarget = false;
        chart.margins = {.left = 132, .right = 18, .top = 18, .bottom = 18};
        chart.gridLines = gridLines;
        chart.verticalFormatter = std::make_unique<MoneyAxisValueFormatter>();
        for (int i = 0; i < gridLines; ++i)
            AddLabel(chart);
    });
}
