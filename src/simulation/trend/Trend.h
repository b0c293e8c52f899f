#pragma once

#include "simulation/trend/TrendItem.h"

#include <vector>

/// The course of one company's share price: the impulses of trades, at most one company event, and a slow drift.
/// The three sums are the state of the price and are never reset.
struct Trend {
    std::vector<TrendItem> items;
    float itemSum = 0;
    /// No event while its duration is 0.
    TrendItem eventItem;
    /// Which of the two descriptions the screens show.
    int eventDescriptionID = 0;
    float baseGlobalTrend = 0;
    float eventSum = 0;
    float globalSum = 0;
    float globalPeriod = 0;
    float globalPeriodMax = 1;

    /// The impulse first contributes on the next turn.
    void Add(TrendType type, float maxValue, int duration, int delayAfter);
    /// Starts a random event in place of any other. It can only be a falling one once earlier events have added 2.
    void AddEvent();
    void AddEvent(bool raise, float maxValue, int duration);
    /// Drops the event and every impulse. The price keeps its level.
    void Clear();

    void DoTurn();
    /// Adds this turn's contributions to the sums and gives the new price multiplier, which is always above 0.
    /// Call it once after each DoTurn().
    float GetDeltaPercentValue();

    /// True through the event and the quiet spell after it.
    bool HasEvent() const { return eventItem.duration != 0; }
    bool HasEventInAction() const { return HasEvent() && eventItem.turn < eventItem.duration; }
    /// Holds to the event's end, when its duration index has long been 0.
    bool IsEventRising() const { return HasEvent() && eventItem.maxValue >= 0; }
    const TrendItem* GetEvent() const { return HasEvent() ? &eventItem : nullptr; }
    /// The event's direction and remaining strength, from -3 to 3.
    int GetEventDurationIndex() const;
    int GetEventDescriptionID() const { return eventDescriptionID; }

    void SetBaseGlobalTrend(float value) { baseGlobalTrend = value; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("items", items);
        visit("itemSum", itemSum);
        visit("eventItem", eventItem);
        visit("eventDescriptionID", eventDescriptionID);
        visit("baseGlobalTrend", baseGlobalTrend);
        visit("eventSum", eventSum);
        visit("globalSum", globalSum);
        visit("globalPeriod", globalPeriod);
        visit("globalPeriodMax", globalPeriodMax);
    }

private:
    float GetDrift() const;
};
