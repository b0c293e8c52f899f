#pragma once

#include "engine/scene/Component.h"

class VirtualCamera;

/// Holds a virtual camera's horizontal field of view on every shape of screen.
class CameraMatchScreenSize : public Component {
public:
    /// In degrees.
    float horizontalFoV = 35;
    Ref<VirtualCamera> virtualCamera;

protected:
    void Update() override;
};
