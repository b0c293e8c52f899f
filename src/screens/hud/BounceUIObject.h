#pragma once

#include "engine/scene/Component.h"

/// Wiggles its object for as long as it is enabled.
class BounceUIObject : public Component {
public:
    /// Starts the same endless wiggle on any transform.
    static void Wiggle(Transform& target);

private:
    void OnEnable() override { Wiggle(GetTransform()); }
    void OnDisable() override;
};
