#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Carries its object counter-clockwise round a level ellipse in its parent's space, nose first.
class Orbit : public Component {
public:
    Vec3 center{0};
    Vec2 radii{1};
    /// In world units a second along the long sides; it slows down for the tight ends.
    float speed = 1;
    /// Degrees by which it leans into the curve.
    float bank = 0;
    /// The ellipse drifts after the camera, so that the object keeps coming into view.
    bool followsCamera = false;

protected:
    void Update() override;

private:
    float angle = 0;
};
