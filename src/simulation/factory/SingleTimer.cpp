/*
 * Derives the rest from a stored start and duration, so elapsed time counts even when nothing
 * runs. Run() starts two routines from these values, one that waits for the end and one that
 * reports each second. After a change of the values it has to be called again, since the wait is
 * measured only once.
 */
#include "simulation/factory/SingleTimer.h"

#include "base/Log.h"
#include "platform/Preferences.h"
#include "simulation/StoreScreenshotRuntimeMode.h"

#include <algorithm>

void SingleTimer::LoadTimer()
{
    LoadTimerValues();
    // A new timer with nothing stored keeps duration 0 and does not run.
    if (durationSeconds != 0)
        Run();
}

void SingleTimer::SetTimer(float duration)
{
    SetTimerValues(duration);
    Run();
}

void SingleTimer::ReduceTimer(float deltaValue)
{
    ReduceTimerValues(deltaValue);
    Run();
}

bool SingleTimer::IsExisted() const
{
    return Prefs().HasKey(DurationKey()) && ReadStart();
}

float SingleTimer::GetRestSeconds() const
{
    return static_cast<float>(durationSeconds - (DateTime::Now() - startTime).TotalSeconds());
}

void SingleTimer::SetTimerValues(float newDuration)
{
    const std::optional<DateTime> storedStart = DateTime::TryParseBinary(Prefs().GetString(StartKey()));
    float alreadyOver = 0;
    if (storedStart) {
        startTime = *storedStart;
        // Here durationSeconds is still the old duration. With 7 s left and a new duration of 8,
        // the result is -1, so the start moves 1 s into the past and 7 s remain; with 9 s left it
        // is 0 and 8 s remain.
        alreadyOver = std::min(0.0f, GetRestSeconds() - newDuration);
    }
    startTime = DateTime::Now().AddSeconds(alreadyOver);
    durationSeconds = newDuration;
    Prefs().SetString(StartKey(), startTime.ToBinaryText());
    Prefs().SetFloat(DurationKey(), durationSeconds);
}

void SingleTimer::ReduceTimerValues(float deltaValue)
{
    durationSeconds -= deltaValue;
    Prefs().SetFloat(DurationKey(), durationSeconds);
}

void SingleTimer::ResetTimerValues()
{
    Prefs().DeleteKey(StartKey());
    Prefs().DeleteKey(DurationKey());
}

void SingleTimer::LoadTimerValues()
{
    if (!IsExisted())
        return;
    durationSeconds = Prefs().GetFloat(DurationKey());
    startTime = ReadStart().value_or(DateTime::Min());
}

std::optional<DateTime> SingleTimer::ReadStart() const
{
    return Prefs().HasKey(StartKey()) ? DateTime::TryParseBinary(Prefs().GetString(StartKey())) : DateTime::Min();
}

void SingleTimer::Run()
{
    Stop();
    inProgress = true;
    expiry = StartRoutine(Expire());
    reports = StartRoutine(ReportEachSecond());
}

void SingleTimer::Stop()
{
    inProgress = false;
    expiry.Stop();
    reports.Stop();
}

Routine SingleTimer::Expire()
{
    co_await RealSeconds{GetRestSeconds()};
    if (StoreScreenshotRuntimeMode::IsActive())
        co_return;
    // Copied before the event, because a listener's SetTimer() puts a new routine in expiry, and a
    // test of expiry itself would then stop the new countdown.
    const RoutineHandle self = expiry;
    Log::Guard([this] { FireEvent.Raise(); });
    // A listener that set the timer again has stopped this routine, and its countdown must go on.
    if (self)
        Stop();
}

Routine SingleTimer::ReportEachSecond()
{
    for (;;) {
        OneSecondEvent.Raise(GetRestSeconds(), durationSeconds);
        co_await Seconds{1};
    }
}
