#include "screens/camera/CameraMatchScreenSize.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

void CameraMatchScreenSize::Update()
{
    const Vec2 screen = Screen::GetSize();
    // A squatter screen is seen as if it were as tall as one of the squattest shape, and wider than its field.
    const float heldHeight = std::max(screen.y, screen.x / squattestAspect);
    const float halfHeight = std::tan(Radians(horizontalFoV) / 2) * heldHeight;
    virtualCamera->lens.fieldOfView = Degrees(2 * std::atan2(halfHeight, screen.x));
}
