/*
 * Lets the player drag the camera rig over the ground and glide on after release. Dragging moves
 * the rig directly, while the end of a drag sets a target that LateUpdate approaches until it is
 * close. Since this object receives the pointer, clicks that are not part of a drag are handed on
 * to what lies beneath it.
 */
#include "screens/camera/CameraPanner.h"

#include "base/Log.h"
#include "base/time/Clock.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "screens/camera/CameraController.h"

namespace {

constexpr float GlideRate = 3;
constexpr float ArrivalDistance = 1;

} // namespace

void CameraPanner::Awake()
{
    cameraController = World::Current().Find<CameraController>();
    // The screen's width in inches; an unknown density keeps the preset value.
    if (Screen::GetDpi() > 0)
        kSize = Screen::GetSize().x / Screen::GetDpi();
}

void CameraPanner::OnBeginDrag(const PointerEventData&)
{
    _isDrag = true;
}

void CameraPanner::OnDrag(const PointerEventData& event)
{
    cameraController->GetTransform().SetPosition(PulledBy(event.delta * (panSpeed * kSize)));
}

void CameraPanner::OnEndDrag(const PointerEventData& event)
{
    _isDrag = false;
    _isInert = true;
    target = PulledBy(event.delta) * Vec3(1, 0, 1);
}

void CameraPanner::LateUpdate()
{
    if (_isDrag || !_isInert)
        return;
    Transform& rig = cameraController->GetTransform();
    // Covers a share of the remaining way, a tenth in a frame of 1/30 second. The clamp stops a
    // long frame from overshooting.
    rig.SetPosition(glm::mix(rig.GetPosition(), target, Clamp01(Clock::DeltaTime() * GlideRate)));
    _isInert = glm::distance(rig.GetPosition(), target) >= ArrivalDistance;
}

void CameraPanner::OnDisable()
{
    // A pan cut short by disabling must not glide on or block clicks once the component is enabled
    // again.
    _isDrag = false;
    _isInert = false;
}

void CameraPanner::OnPointerClick(const PointerEventData& event)
{
    if (_isDrag)
        return;
    for (const Ref<GameObject>& hit : EventSystem::RaycastAll(event.position)) {
        // Skipping its own object keeps the click from coming straight back here.
        if (hit != &GetObject()) {
            EventSystem::SendClick(*hit, event);
            return;
        }
    }
}

void CameraPanner::OnSubmit()
{
    Log::Info("OnSubmit");
}

void CameraPanner::OnButtonPressed()
{
    Log::Info("OnButtonPressed");
}

Vec3 CameraPanner::PulledBy(Vec2 offset) const
{
    const Vec3 rig = cameraController->GetTransform().GetPosition();
    // Subtracting makes the scene follow the finger. Screen y maps to world z, and each axis is
    // limited separately around the world's origin.
    const Vec2 pulled = glm::clamp(Vec2(rig.x, rig.z) - offset, -maxDistance, maxDistance);
    return {pulled.x, rig.y, pulled.y};
}
