#pragma once

#include "engine/scene/Component.h"

class Camera;

/// A card that floats over a point of the city.
class CanvasWidget : public Component {
public:
    /// Holds everything visible of the widget.
    Ref<GameObject> container;
    /// The main camera unless set.
    Ref<Camera> cam;

    void SetEnable(bool show);
    void Hide() { SetEnable(false); }
    /// Whether the container itself is switched on, whatever its parents are.
    bool IsVisible() const;

protected:
    /// Moves the widget to where the camera shows the anchor.
    void PinTo(const GameObject& anchor);
};
