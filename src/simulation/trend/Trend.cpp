/*
 * Turns trade impulses, one event and a slow drift into a price multiplier. DoTurn() ages the
 * impulses and drops the spent ones; GetDeltaPercentValue() then adds what the remaining ones give
 * to running sums. Because the sums persist, a finished impulse leaves its mark on the price.
 */
#include "simulation/trend/Trend.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float EventStrength = 8;
constexpr float EventSumBeforeFalls = 2;
/// Keeps the multiplier from rounding to 0, by which price changes are divided.
constexpr float LowestMultiplier = 1e-12f;

float DrawEventSize()
{
    // A quarter of events are small, 40 in 100 medium and 35 in 100 large. Times EventStrength,
    // that spans about 6.4 to 16.
    const int percentile = Random::Range(0, 100);
    if (percentile < 25)
        return Random::Range(0.8f, 1.0f);
    return percentile < 65 ? Random::Range(1.0f, 1.2f) : Random::Range(1.2f, 2.0f);
}

} // namespace

void Trend::Add(TrendType type, float maxValue, int duration, int delayAfter)
{
    items.emplace_back(type, maxValue, duration, delayAfter);
}

void Trend::AddEvent()
{
    Log::Info("company add event");
    eventDescriptionID = Random::Range(0, 2);
    // Below the threshold every event rises; from there on, half of them do.
    const bool raise = Random::Range(0, 2) == 1 || eventSum < EventSumBeforeFalls;
    const float strength = EventStrength * DrawEventSize();
    const int duration = Random::Range(100, 150);
    const int delayAfter = Random::Range(120, 240);
    eventItem = TrendItem(TrendType::Event, raise ? strength : -strength, duration, delayAfter);
}

void Trend::AddEvent(bool raise, float maxValue, int duration)
{
    Log::Info("company add custom event");
    eventDescriptionID = Random::Range(0, 2);
    eventItem = TrendItem(TrendType::Event, raise ? maxValue : -maxValue, duration, 0);
}

void Trend::Clear()
{
    eventItem = {};
    items.clear();
}

void Trend::DoTurn()
{
    // Closes the gaps in place: an item whose DoTurn() returns true is dropped, and the others
    // move forward in their old order.
    std::size_t kept = 0;
    for (TrendItem& item : items) {
        if (!item.DoTurn())
            items[kept++] = item;
    }
    items.resize(kept);

    if (HasEvent() && eventItem.DoTurn())
        eventItem = {};

    if (++globalPeriod > globalPeriodMax) {
        globalPeriod = 0;
        globalPeriodMax = static_cast<float>(Random::Range(5, 20));
    }
}

float Trend::GetDeltaPercentValue()
{
    eventSum += eventItem.GetValue();
    // Fake events go to the events' sum, so they too count towards the threshold in AddEvent().
    for (const TrendItem& item : items)
        (item.type == TrendType::FakeEvent ? eventSum : itemSum) += item.GetValue();
    globalSum += GetDrift();

    const float sum = (eventSum + 1) + itemSum + globalSum;
    // Below 1 a power curve takes over, so the multiplier stays positive however low the sum
    // falls: 0.5 gives 0.5, 0 gives 0.25 and -1 gives 0.0625. At 1 both branches give 1, so the
    // price does not jump.
    return sum >= 1 ? sum : std::max(std::pow(2.0f, 2 * sum) * 0.25f, LowestMultiplier);
}

float Trend::GetDrift() const
{
    // Periods of 8, 12 and 16 turns run against the base trend.
    const float strength = ToInt(globalPeriodMax) % 4 == 0 ? -baseGlobalTrend : baseGlobalTrend;
    // The factor swells from 0.5 at the period's start to 1.5 at its middle and back, so the drift
    // keeps its sign throughout.
    return strength * (1 - 0.5f * std::cos(2 * std::numbers::pi_v<float> * globalPeriod / globalPeriodMax));
}

int Trend::GetEventDurationIndex() const
{
    if (!HasEventInAction())
        return 0;
    // Turn 30 of 120 leaves 0.75, which becomes 2.25 and rounds to 2, or to -2 for a falling
    // event.
    const float rest = 1 - static_cast<float>(eventItem.turn) / static_cast<float>(eventItem.duration);
    return ToInt(std::nearbyint(rest * (eventItem.maxValue >= 0 ? 3.0f : -3.0f)));
}
