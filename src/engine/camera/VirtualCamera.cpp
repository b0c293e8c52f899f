/*
 * Turns an object's pose and lens into a view focused where the line of sight meets the ground.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

CameraView VirtualCamera::GetView() const
{
    constexpr float LevelFocusDistance = 10;
    CameraView view{.focus = GetTransform().GetPosition(), .rotation = GetTransform().GetRotation()};
    const float descent = -view.Forward().y;
    // From height 10 with a descent of 0.5 the ground is 20 away; a level or rising gaze takes the
    // fixed distance.
    float distance = descent > 0.01f ? view.focus.y / descent : LevelFocusDistance;

    if (lens.orthographic) {
        view.halfHeight = lens.orthographicSize;
    } else {
        // Keeps halfHeight above zero, since ViewProjection divides by it.
        distance = std::max(distance, 1.0f);
        view.spread = std::tan(Radians(lens.fieldOfView) / 2);
        view.halfHeight = view.spread * distance;
    }
    view.focus += view.Forward() * distance;
    return view;
}
