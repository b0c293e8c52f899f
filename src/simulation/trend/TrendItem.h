#pragma once

enum class TrendType { Event, FakeEvent, IssueVotingShare, Share };

constexpr TrendType LastOf(TrendType)
{
    return TrendType::Share;
}

/// One impulse on a share price, paid out over a number of turns.
struct TrendItem {
    /// Strength and sign.
    float maxValue = 0;
    TrendType type = TrendType::Event;
    int duration = 0;
    /// Turns that the item stays after its duration, contributing nothing.
    int delayAfter = 0;
    int turn = 0;

    TrendItem() = default;
    TrendItem(TrendType type, float maxValue, int duration, int delayAfter);

    /// What the item adds to the price multiplier this turn. Over its life that comes to about `maxValue`, or
    /// 0.385 of it for an event, which overshoots and falls back.
    float GetValue() const;
    /// Advances one turn. True when the item has expired.
    bool DoTurn();

    static float GetFormulaValue(float step, float period);
    static float GetDampedFormulaValue(float step, float period);

    int GetDuration() const { return duration; }
    int GetTurn() const { return turn; }
    float GetMaxValue() const { return maxValue; }
    TrendType GetTrendType() const { return type; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("maxValue", maxValue);
        visit("type", type);
        visit("duration", duration);
        visit("delayAfter", delayAfter);
        visit("turn", turn);
    }
};
