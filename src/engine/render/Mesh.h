#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// Laid out as the renderer uploads it.
struct MeshVertex {
    Vec3 position{};
    /// A unit vector scaled by 127.
    std::array<std::int8_t, 3> normal{};
    /// How much the surface shines at dusk, from 0 (only lit) to 255 (a lamp).
    std::uint8_t glow = 0;
    /// sRGB red, green, blue and alpha.
    std::array<std::uint8_t, 4> color{};
};

/// Coloured triangles. A triangle (a, b, c) runs clockwise when seen from its front, so its normal is
/// cross(b - a, c - a); its back is never seen.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds{};

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// A finished mesh never changes, so any number of objects may show it.
using SharedMesh = std::shared_ptr<const Mesh>;
