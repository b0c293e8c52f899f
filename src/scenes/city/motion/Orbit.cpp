/*
 * Advances an angle by the distance travelled over the longer radius, which must not be 0, and
 * derives both position and yaw from it.
 */
#include "scenes/city/motion/Orbit.h"

#include "base/time/Clock.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

void Orbit::Update()
{
    const float step = speed * Clock::DeltaTime();
    if (followsCamera && Camera::Main()) {
        const Vec3 focus = GetTransform().GetParent()->InverseTransformPoint(Camera::Main()->view.focus);
        const Vec3 way = (focus - center) * Vec3(1, 0, 1);
        // Drifts at 0.4 of the speed from 10 units away and ever slower when nearer, without
        // dividing by zero on arrival.
        center += way * (0.4f * step / std::max(glm::length(way), 10.0f));
    }
    angle = std::fmod(angle + step / std::max(radii.x, radii.y), 2 * Pi);
    const float yaw = Degrees(std::atan2(-radii.x * std::sin(angle), radii.y * std::cos(angle)));
    GetTransform().SetLocalPosition(center + Vec3(radii.x * std::cos(angle), 0, radii.y * std::sin(angle)));
    GetTransform().SetLocalRotation(Euler({0, yaw, bank}));
}
