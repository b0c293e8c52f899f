/*
 * Turns vertical touch movement into a target along z and eases the object towards it every frame.
 */
#include "screens/camera/SmoothDragCamera.h"

#include "base/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float Height = 5;
constexpr float UnitsPerPixel = 0.1f;

} // namespace

void SmoothDragCamera::Update()
{
    const Vec3 position = GetTransform().GetPosition();
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase == TouchPhase::Moved)
            target = Vec3(position.x, Height, target.value_or(position).z - touch.delta.y * UnitsPerPixel);
    }
    if (target)
        GetTransform().SetPosition(glm::mix(position, *target, Clamp01(speed * Clock::DeltaTime())));
}
