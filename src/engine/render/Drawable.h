#pragma once

#include "engine/render/Mesh.h"

class MeshRenderer;

/// A renderer as it stands in the frame being drawn.
struct Drawable {
    const MeshRenderer* renderer;
    Mat4 pose;
    Bounds bounds;

    /// Every running renderer that has a mesh.
    static std::vector<Drawable> Collect();
};
