/*
 * Shows or hides a widget through its container and places it at an anchor's screen position.
 */
#include "screens/common/CanvasWidget.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void CanvasWidget::SetEnable(bool show)
{
    container->SetActive(show);
}

bool CanvasWidget::IsVisible() const
{
    return container->IsActiveSelf();
}

void CanvasWidget::PinTo(const GameObject& anchor)
{
    // Looked up on first use and then kept.
    if (!cam)
        cam = Camera::Main();
    if (cam)
        GetTransform().SetPosition({Vec2(cam->WorldToScreenPoint(anchor.GetTransform().GetPosition())), 0});
}
