#pragma once

#include "engine/scene/Component.h"

/// Keeps the speed of the panner on its object such that the ground follows the finger, in any view and window.
class PanSpeedFitter : public Component {
protected:
    void Update() override;
};
