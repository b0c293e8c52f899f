#pragma once

class TimeSource;

/// The one place that time comes from. Until it is started, time stands still.
namespace Clock {

constexpr float MaxDeltaTime = 1.0f / 3;

/// Starts counting from 0 on a source that outlives the application.
void Start(const TimeSource& source);

/// Takes the time that has passed since the last call as the new frame's step.
void BeginFrame();

/// This frame's step of game time: at most MaxDeltaTime, multiplied by the time scale.
float DeltaTime();

/// This frame's step, whatever the time scale.
float UnscaledDeltaTime();

/// The sum of all steps of game time.
double Time();

int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

/// Seconds since the start, running on through pauses and system sleep.
double RealTime();

/// The wall clock, in seconds since 1970 UTC.
double UnixTime();

/// Seconds by which local time is ahead of UTC at the given moment.
int UtcOffset(double unixSeconds);

} // namespace Clock
