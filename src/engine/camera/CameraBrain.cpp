/*
 * Each late update picks the live virtual camera, restarts the blend if it has changed, and writes
 * the resulting view to the camera.
 */
#include "engine/camera/CameraBrain.h"

#include "base/time/Clock.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

VirtualCamera* CameraBrain::GetLiveCamera() const
{
    VirtualCamera* live = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::Running()) {
        // With >= the later entry in the list wins a tie.
        if (!live || candidate->priority >= live->priority)
            live = candidate;
    }
    return live;
}

void CameraBrain::LateUpdate()
{
    VirtualCamera* live = GetLiveCamera();
    if (!live)
        return;
    if (shown != live)
        SwitchTo(*live);
    blendTime += Clock::DeltaTime();
    const CameraView target = live->GetView();
    camera->view = IsBlending() ? blendStart.BlendTo(target, glm::smoothstep(0.0f, blendSeconds, blendTime)) : target;
}

void CameraBrain::SwitchTo(VirtualCamera& live)
{
    // Starting from the view on screen keeps a switch in mid-blend from jumping.
    blendStart = camera->view;
    blendTime = 0;
    // The first shot has nothing to blend from, so 0 makes it appear at once.
    blendSeconds = shown ? std::max(shown->blendSeconds, live.blendSeconds) : 0;
    shown = live;
}
