#pragma once

#include "engine/math/Math.h"

/// What a camera sees, described around the point that it looks at rather than its eye. That makes an orthographic
/// view the limit of a perspective one, so any two blend smoothly, and it sees what lies behind its own position.
struct CameraView {
    Vec3 focus{0};
    Quat rotation = NoRotation;
    /// Half the height of the picture at the focus, in world units.
    float halfHeight = 1;
    /// The tangent of half the vertical field of view; 0 for an orthographic view.
    float spread = 0;

    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }

    /// From world space to clip space, for a picture of that width over height.
    Mat4 ViewProjection(float aspect) const;

    CameraView BlendTo(const CameraView& other, float t) const;
};
