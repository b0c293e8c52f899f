#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Listed.h"

struct Lens {
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 40;
    /// Half the height of the view, in world units.
    float orthographicSize = 10;
};

/// A shot that a CameraBrain can show: its object's place and rotation, seen through a lens.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    Lens lens;
    int priority = 0;
    /// A change of shot takes the longer of the two cameras' times.
    float blendSeconds = 0.5f;

    /// Its focus is where it looks at the ground, y = 0.
    CameraView GetView() const;
};
