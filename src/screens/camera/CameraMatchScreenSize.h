#pragma once

#include "engine/scene/Component.h"

class VirtualCamera;

/// Holds a virtual camera's horizontal field of view on screens of a phone's shape and on taller ones. A squatter
/// screen, such as a tablet's, keeps the vertical field of the squattest of those instead and sees more at the sides,
/// so that no screen shows less than a phone in either direction.
class CameraMatchScreenSize : public Component {
public:
    /// In degrees.
    float horizontalFoV = 35;
    /// The width over the height of the squattest screen that keeps the horizontal field.
    float squattestAspect = 9.0f / 16;
    Ref<VirtualCamera> virtualCamera;

protected:
    void Update() override;
};
