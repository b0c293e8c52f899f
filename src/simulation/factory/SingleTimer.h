#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/scene/Component.h"

/// A countdown against the wall clock. It keeps running while the game is closed.
/// Its start and duration stay in the preferences, unflushed, until ResetTimerValues().
class SingleTimer : public Component {
public:
    /// The prefix of its keys. Set it before Init().
    std::string timerTag;

    /// When the countdown starts and then once a second: the seconds left, which can be negative, and the duration.
    Event<float, float> OneSecondEvent;
    /// The timer still counts as in progress while this is raised.
    Event<> FireEvent;

    void Init() { LoadTimer(); }
    /// Resumes a stored countdown. One that is over fires in the next frame.
    void LoadTimer();
    /// Never lengthens a stored countdown; call ResetTimerValues() first for a fresh one.
    void SetTimer(float duration);
    void ReduceTimer(float deltaValue);

    bool IsInProgress() const { return inProgress; }
    /// A countdown is stored. One whose start cannot be read counts as absent.
    bool IsExisted() const;
    /// Negative once it is over.
    float GetRestSeconds() const;

    // These change the values alone, and neither start nor stop the countdown.
    void SetTimerValues(float newDuration);
    void ReduceTimerValues(float deltaValue);
    void ResetTimerValues();
    void LoadTimerValues();

private:
    std::string StartKey() const { return timerTag + "_timerTag"; }
    std::string DurationKey() const { return timerTag + "_duration"; }
    /// A missing start reads as the earliest date-time; one that cannot be read gives nothing.
    std::optional<DateTime> ReadStart() const;
    void Run();
    void Stop();
    Routine Expire();
    Routine ReportEachSecond();

    DateTime startTime;
    float durationSeconds = 0;
    bool inProgress = false;
    RoutineHandle expiry;
    RoutineHandle reports;
};
