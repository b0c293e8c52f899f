/*
 * Game time is built here from a TimeSource, one frame at a time. Start() replaces the whole
 * state, so scale and frame count begin anew. BeginFrame() then measures the step that the getters
 * repeat until the next frame, and a new scale counts from that next frame on.
 */
#include "base/time/Clock.h"

#include "base/AppState.h"
#include "base/time/TimeSource.h"

#include <algorithm>

namespace {

const ManualTime StoppedTime;

struct ClockState {
    const TimeSource* source = &StoppedTime;
    double start = 0;
    double lastFrame = 0;
    double time = 0;
    float step = 0;
    float scaledStep = 0;
    float scale = 1;
    int frames = 0;
};

AppState<ClockState> state;

} // namespace

void Clock::Start(const TimeSource& source)
{
    *state = {.source = &source, .start = source.RealTime()};
}

void Clock::BeginFrame()
{
    const double now = RealTime();
    // What exceeds the limit is dropped, not carried over: after a 2 s stall at scale 0.5 the step
    // is 1/3 s and game time gains 1/6 s.
    state->step = std::min(static_cast<float>(now - state->lastFrame), MaxDeltaTime);
    state->scaledStep = state->step * state->scale;
    state->lastFrame = now;
    state->time += state->scaledStep;
    ++state->frames;
}

float Clock::DeltaTime()
{
    return state->scaledStep;
}

float Clock::UnscaledDeltaTime()
{
    return state->step;
}

double Clock::Time()
{
    return state->time;
}

int Clock::FrameCount()
{
    return state->frames;
}

float Clock::TimeScale()
{
    return state->scale;
}

void Clock::SetTimeScale(float scale)
{
    state->scale = scale;
}

double Clock::RealTime()
{
    return state->source->RealTime() - state->start;
}

double Clock::UnixTime()
{
    return state->source->UnixTime();
}

int Clock::UtcOffset(double unixSeconds)
{
    return state->source->UtcOffset(unixSeconds);
}
