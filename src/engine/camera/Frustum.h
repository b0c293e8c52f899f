#pragma once

#include "engine/math/Math.h"

#include <array>

/// The part of the world between the four edges of a picture.
class Frustum {
public:
    /// `window` is the part of the picture that counts, in clip space.
    explicit Frustum(const Mat4& viewProjection, const Rect& window = {-1, -1, 2, 2});

    /// Never false for a box that, in that pose, is partly inside.
    bool Touches(const Bounds& box, const Mat4& pose) const;

private:
    std::array<Vec4, 4> planes;
};
