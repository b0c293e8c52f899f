#include "screens/camera/PanSpeedFitter.h"

#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "screens/camera/CameraPanner.h"

void PanSpeedFitter::Update()
{
    const Camera* camera = Camera::Main();
    CameraPanner* panner = GetObject().Get<CameraPanner>();
    if (!camera || !panner || Screen::GetSize().y < 1)
        return;
    // The ground is foreshortened up the screen but not across it, and one speed has to serve both.
    const float foreshortening = (1 - camera->view.Forward().y) / 2;
    panner->SetUnitsPerPixel(2 * camera->view.halfHeight / Screen::GetSize().y / foreshortening);
}
