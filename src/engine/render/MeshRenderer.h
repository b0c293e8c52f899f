#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Listed.h"

enum class Shadow {
    None,
    /// A true shadow, kept from frame to frame: for things that seldom move.
    Cast,
    /// A soft patch on the ground below: for things that always move.
    Patch,
};

/// Shows a mesh at its object's place. Small meshes, and the copies of a large one, are drawn together.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(SharedMesh mesh, Shadow shadow = Shadow::Cast) : mesh(std::move(mesh)), shadow(shadow) {}

    SharedMesh mesh;
    Shadow shadow = Shadow::Cast;
    /// Promises that it does not move while shown. All static renderers are merged into one mesh.
    bool isStatic = false;
    /// It is left out of views that are more than this many units wide; 0 shows it in all.
    float maxViewWidth = 0;

    /// In world space; a point at the object when there is no mesh.
    Bounds GetBounds() const;
};
