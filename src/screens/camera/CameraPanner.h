#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

class CameraController;

/// A surface over the whole screen that drags the camera rig along the ground, with a glide after release. Clicks
/// go on to whatever lies under it. Disabling it ends a drag or a glide.
class CameraPanner : public Component, public DragHandler, public PointerClickHandler, public SubmitHandler {
public:
    /// The bound of the rig's x and z.
    float maxDistance = 70;
    float panSpeed = 0.035f;

    /// Sets `panSpeed` so that a drag of one pixel moves the rig that far.
    void SetUnitsPerPixel(float units) { panSpeed = units / kSize; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    bool PassesClicksOn() const override { return true; }
    void OnSubmit() override;
    void OnButtonPressed();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The rig's position, less the offset along x and z, kept within bounds.
    Vec3 PulledBy(Vec2 offset) const;

    Ref<CameraController> cameraController;
    Vec3 target{0};
    /// The screen's width in inches.
    float kSize = 1;
    bool _isDrag = false;
    bool _isInert = false;
};
