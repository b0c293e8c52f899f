/*
 * Named clips of scale keys are played on a transform, one at a time, in game time.
 */
#include "engine/animation/Animation.h"

#include "base/Log.h"
#include "base/time/Clock.h"
#include "engine/scene/Transform.h"

#include <algorithm>

Vec3 AnimationClip::Sample(float time) const
{
    // Finds the first key later than the time. The keys must be sorted by time, and there must be
    // at least one.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.end())
        return keys.back().scale;
    if (next == keys.begin())
        return keys.front().scale;
    const Key& last = *std::prev(next);
    return glm::mix(last.scale, next->scale, glm::smoothstep(last.time, next->time, time));
}

void Animation::Play(std::string_view name)
{
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    if (clip == clips.end()) {
        Log::Error("There is no animation clip named " + std::string(name));
        return;
    }
    playing = *clip;
    time = 0;
    GetTransform().SetLocalScale(playing->Sample(time));
}

void Animation::Update()
{
    if (!playing)
        return;
    time += Clock::DeltaTime();
    GetTransform().SetLocalScale(playing->Sample(time));
    // Checked after sampling, so the step that passes the end still sets the final scale.
    if (time >= playing->Length())
        playing.reset();
}
