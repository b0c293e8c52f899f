#include "screens/camera/CameraMatchScreenSize.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Screen.h"

#include <cmath>

void CameraMatchScreenSize::Update()
{
    const Vec2 screen = Screen::GetSize();
    const float halfHeight = std::tan(Radians(horizontalFoV) / 2) * screen.y;
    virtualCamera->lens.fieldOfView = Degrees(2 * std::atan2(halfHeight, screen.x));
}
