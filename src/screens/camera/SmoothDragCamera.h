#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

/// Glides its object forwards and backwards, at a fixed height, as the pointer is dragged down and up.
class SmoothDragCamera : public Component {
public:
    float speed = 2;

protected:
    void Update() override;

private:
    std::optional<Vec3> target;
};
