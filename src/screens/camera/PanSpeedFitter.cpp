/*
 * Measures how much ground the latest pointer move covered and passes it on as the panner's speed.
 */
#include "screens/camera/PanSpeedFitter.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "screens/camera/CameraPanner.h"

void PanSpeedFitter::OnDrag(const PointerEventData& event)
{
    const Camera* camera = Camera::Main();
    if (!camera || event.delta == Vec2(0))
        return;
    const Vec3 way =
        camera->ScreenToGroundPoint(event.position) - camera->ScreenToGroundPoint(event.position - event.delta);
    // The ground move projected onto the drag: for a delta of (0, 10) and a way of 0.5 along z, 5
    // / 100 gives 0.05.
    const float unitsPerPixel = glm::dot(Vec2(way.x, way.z), event.delta) / glm::dot(event.delta, event.delta);
    GetObject().Get<CameraPanner>()->SetUnitsPerPixel(unitsPerPixel);
}
