#pragma once

#include "base/format/MyUtilits.h"
#include "engine/ui/graphics/LineChart.h"

/// Labels a chart's axis with amounts of money, without the currency sign.
class MoneyAxisValueFormatter : public AxisValueFormatter {
public:
    std::string FormatAxisValue(int /*index*/, float value, float /*minValue*/, float /*maxValue*/) const override
    {
        return MyUtilits::FormatMoney(value, false);
    }
};
