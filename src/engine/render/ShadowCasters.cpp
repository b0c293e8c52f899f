/*
 * Decides which part of the shadow map must be redrawn, by comparing each caster with the pose and
 * mesh that the map holds. Refresh follows the casters of the frame, drops those that were not
 * seen, and hands over the box gathered by MarkStale. The held poses already describe the map
 * after that redraw, so the caller must redraw the returned box.
 */
#include "engine/render/ShadowCasters.h"

#include "engine/render/MeshRenderer.h"

#include <utility>

namespace {

/// More than a bounce does.
bool DiffersMuch(const Bounds& held, const Bounds& now)
{
    // A held size of (3, 4, 0) has a diagonal of 5 and so tolerates corners moving by 1.
    const float tolerance = 0.2f * glm::length(held.Size());
    return glm::distance(held.Min(), now.Min()) > tolerance || glm::distance(held.Max(), now.Max()) > tolerance;
}

} // namespace

std::optional<Bounds> ShadowCasters::Refresh(std::span<const Drawable> drawables, int frame)
{
    // After frame 7, frame 8 follows on, while 10 or a second 7 counts as skipped.
    const bool framesSkipped = frame != std::exchange(lastFrame, frame) + 1;
    for (const Drawable& drawable : drawables) {
        if (drawable.renderer->shadow == Shadow::Cast)
            Follow(drawable, framesSkipped);
    }
    for (auto at = casters.begin(); at != casters.end();) {
        // Follow sets the flag again in each frame, so one that is still false marks a caster that
        // is gone.
        if (std::exchange(at->second.present, false)) {
            ++at;
        } else {
            MarkStale(at->second.HeldBounds());
            at = casters.erase(at);
        }
    }
    return std::exchange(stale, std::nullopt);
}

const Mat4& ShadowCasters::GetPose(const Drawable& drawable) const
{
    const auto found = casters.find(drawable.renderer);
    return found == casters.end() ? drawable.pose : found->second.heldPose;
}

void ShadowCasters::Follow(const Drawable& drawable, bool framesSkipped)
{
    const Caster now{drawable.renderer->mesh, drawable.pose, drawable.pose};
    const auto [at, isNew] = casters.try_emplace(drawable.renderer, now);
    Caster& caster = at->second;
    // After a gap lastPose is not the previous frame's, so it cannot show motion, and any new pose
    // is taken over at once.
    const bool atRest = framesSkipped || caster.lastPose == drawable.pose;
    const bool moved =
        caster.heldPose != drawable.pose && (atRest || DiffersMuch(caster.HeldBounds(), drawable.bounds));
    if (isNew || moved || caster.mesh != now.mesh) {
        // The old place must be marked before the caster is overwritten, or its former shadow
        // would stay in the map.
        MarkStale(caster.HeldBounds());
        MarkStale(drawable.bounds);
        caster = now;
    }
    caster.lastPose = drawable.pose;
    caster.present = true;
}

void ShadowCasters::MarkStale(const Bounds& bounds)
{
    if (stale)
        stale->Encapsulate(bounds);
    else
        stale = bounds;
}
