/*
 * Moves the group's alpha towards 0 in close-up and 1 otherwise, while raycasts switch at once.
 */
#include "screens/hud/CloseUpFader.h"

#include "base/time/Clock.h"
#include "screens/GUIManager.h"
#include "screens/camera/CameraController.h"

namespace {

constexpr float FadeSeconds = 0.15f;

} // namespace

void CloseUpFader::LateUpdate()
{
    const Ref<CameraController>& rig = GUIManager::instance->cameraController;
    const bool closeUp = rig && rig->detailCamera->IsActiveSelf();
    blocksRaycasts = !closeUp;
    // A 0.03 s frame moves alpha by 0.03 / 0.15 = 0.2.
    alpha = Clamp01(alpha + (closeUp ? -1.0f : 1.0f) * Clock::DeltaTime() / FadeSeconds);
}
