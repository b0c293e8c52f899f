#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

/// Sets the speed of the panner on its object so that the ground keeps up with the finger, in any view and window.
/// The ground is foreshortened up the screen, and more so in the distance, so each move gets a speed of its own.
/// Add it before the panner, so that it hears of the move first.
class PanSpeedFitter : public Component, public DragHandler {
public:
    void OnDrag(const PointerEventData& event) override;
};
