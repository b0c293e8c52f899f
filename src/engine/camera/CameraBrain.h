#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

class Camera;
class VirtualCamera;

/// Points a camera as the live virtual camera does, gliding over when another becomes live. It works in its late
/// update, so make it before whatever follows the camera in its own.
class CameraBrain : public Component {
public:
    Ref<Camera> camera;

    /// The running one of the highest priority, the newest among equals; null when none runs.
    VirtualCamera* GetLiveCamera() const;
    bool IsBlending() const { return blendTime < blendSeconds; }

protected:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

private:
    void SwitchTo(VirtualCamera& live);

    Ref<VirtualCamera> shown;
    CameraView blendStart;
    float blendTime = 0;
    float blendSeconds = 0;
};
