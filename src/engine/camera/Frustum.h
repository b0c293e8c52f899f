#pragma once

#include "engine/math/Math.h"

#include <array>

/// The part of the world between the four edges of a picture.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Never false for a box that is partly inside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 4> planes;
};
