#pragma once

#include "engine/scene/Component.h"

class Camera;
class CameraBrain;

/// When it starts, shows the widgets if the city camera is live, and hides them if the far view or a close-up is.
class VirtualCameraCullingMask : public Component {
public:
    static constexpr const char* WorldCameraName = "WorldCamera";
    static constexpr const char* CosmosCameraName = "CosmosCamera";
    static constexpr const char* DetailCameraName = "DetailCamera";

    Ref<Camera> cam;
    Ref<CameraBrain> brain;

protected:
    void Start() override;

private:
    Ref<GameObject> _widgets;
};
