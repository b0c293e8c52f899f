#pragma once

#include "engine/scene/Component.h"

/// Holds the application to a frame rate, without vertical sync.
class FPSTarget : public Component {
public:
    int target = 30;

private:
    void Awake() override;
    void Update() override;
};
