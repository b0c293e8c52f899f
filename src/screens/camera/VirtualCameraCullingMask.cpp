/*
 * Reads the live camera's name once at the start and switches the shared widgets' parent to suit
 * it.
 */
#include "screens/camera/VirtualCameraCullingMask.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "screens/GUIManager.h"

void VirtualCameraCullingMask::Start()
{
    _widgets = GUIManager::instance ? GUIManager::instance->widgetsParent : nullptr;
    const VirtualCamera* live = brain->GetLiveCamera();
    if (!_widgets || !live)
        return;
    // A camera with another name leaves the widgets as they are, as does a missing parent or live
    // camera.
    const std::string& name = live->GetObject().GetName();
    if (name == WorldCameraName)
        _widgets->SetActive(true);
    else if (name == CosmosCameraName || name == DetailCameraName)
        _widgets->SetActive(false);
}
