#pragma once

#include "base/Event.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/events/PointerHandlers.h"

/// A clipped window on a larger child, which follows drags and the wheel, glides on, and springs back from its ends.
/// In a layout group it asks for its content's size and can shrink to nothing along its axis.
class ScrollView : public RectClip, public LayoutSource, public DragHandler, public WheelHandler {
public:
    /// A child that hangs from the top (or the left) edge; its anchored position is the scroll offset.
    Ref<RectTransform> content;
    Axis axis = Axis::Vertical;
    /// Raised late in each frame in which the offset has changed.
    Event<> onValueChanged;

    /// Makes `child` the content, anchored at the start and spanning the view across the axis.
    void SetContent(RectTransform& child);

    /// How far the content is scrolled from its start.
    float GetOffset() const;
    float GetMaxOffset() const;
    /// Stops, and jumps as near to the offset as the content allows.
    void ScrollTo(float offset);
    void StopMovement();

    LayoutSize MeasureWidth() override { return Measure(Axis::Horizontal); }
    LayoutSize MeasureHeight(float) override { return Measure(Axis::Vertical); }

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnWheel(float notches) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    LayoutSize Measure(Axis measured) const;
    void SetOffset(float offset);
    float GetOvershoot(float offset) const;
    float AlongAxis(Vec2 screenPoint) const;
    void Glide(float seconds);

    float velocity = 0;
    bool dragging = false;
    /// The offset less the pointer's place along the axis, as the drag began.
    float grip = 0;
    float lastOffset = 0;
};
