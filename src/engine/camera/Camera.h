#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Listed.h"

/// The view that fills the screen.
class Camera : public Listed<Camera> {
public:
    /// The camera switched on last, or null.
    static Camera* Main();

    CameraView view;

    /// The screen's width over its height; 0 while it has no height.
    float Aspect() const;

    /// x and y in pixels from the lower left corner; z is positive for points in front of the eye.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The point at height 0 that a pixel shows; beyond the screen, its nearest pixel. The view must hold no horizon.
    Vec3 ScreenToGroundPoint(Vec2 pixel) const;
};
