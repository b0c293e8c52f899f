#pragma once

#include "engine/ui/graphics/LineChart.h"
#include "scenes/ui/Element.h"

/// Lines over a grid whose levels are labelled with amounts of money. It has no size of its own.
Element MoneyChart(std::vector<ChartDataSet> lines, int gridLines);
