/*
 * Hands camera requests on to the camera controller and keeps panning in step with close-ups.
 * `StartDetailCamera` here only turns the panner off, since callers start the close-up on the
 * controller themselves, while `StopDetailCamera` ends the close-up and turns panning back on.
 */
#include "screens/GUIManager.h"

#include "screens/camera/CameraController.h"
#include "screens/camera/CameraPanner.h"
#include "screens/common/UiClick.h"
#include "simulation/sound/AudioManager.h"

void GUIManager::SetCameraFocus(GameObject& center)
{
    cameraController->SetCameraFocus(center);
}

void GUIManager::SetInstantCameraFocus(GameObject& center)
{
    cameraController->SetInstantCameraFocus(center);
}

void GUIManager::SetupView(int areaSize, Vec3 position)
{
    cameraController->SetupView(areaSize, position);
}

void GUIManager::SetCosmosCamera(bool toCosmos)
{
    cameraController->SetCosmosCamera(toCosmos);
}

void GUIManager::SwitchToCosmosCamera()
{
    AudioManager::PlaySound("click");
    ReportUiClick("world_camera");
    // The widgets get the opposite of what the switch returns: true hides them, false shows them.
    ShowWidgets(!cameraController->SwitchToCosmos());
}

void GUIManager::StartDetailCamera()
{
    cameraPanner->SetEnabled(false);
}

void GUIManager::StopDetailCamera()
{
    cameraController->DisableDetailCamera();
    cameraPanner->SetEnabled(true);
}
