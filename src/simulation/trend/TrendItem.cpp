/*
 * Turns an item's age into its part of a price move: GetValue reads the turn counter that DoTurn
 * advances, picks one of two curves by type and scales the result.
 */
#include "simulation/trend/TrendItem.h"

#include <cmath>
#include <numbers>

TrendItem::TrendItem(TrendType type, float maxValue, int duration, int delayAfter)
    : maxValue(maxValue), type(type), duration(duration), delayAfter(delayAfter)
{
}

float TrendItem::GetValue() const
{
    if (duration <= 0)
        return 0;
    const auto step = static_cast<float>(turn);
    const auto period = static_cast<float>(duration);
    const float shape = type == TrendType::Event ? GetDampedFormulaValue(step, period) : GetFormulaValue(step, period);
    // The plain curve sums to about 2 * period / pi over its life, so this factor makes the total
    // about 10 / pi^2, or 1.01, times maxValue.
    return maxValue * shape * 5 / (period * std::numbers::pi_v<float>);
}

bool TrendItem::DoTurn()
{
    // With duration 3 and delayAfter 2, the sixth call is the first to return true.
    return ++turn > duration + delayAfter;
}

float TrendItem::GetFormulaValue(float step, float period)
{
    return step > period ? 0 : std::sin(std::numbers::pi_v<float> * std::sqrt(step / period));
}

float TrendItem::GetDampedFormulaValue(float step, float period)
{
    return step > period
        ? 0
        : 2 * std::pow(5.0f, -2 * step / period) * std::sin(2 * std::numbers::pi_v<float> * step / period);
}
