#pragma once

#include "engine/render/MeshRenderer.h"

class GameObject;

/// A mesh in two parts, of which the far view draws only the first.
struct DetailLevels {
    SharedMesh bulk;
    /// The triangles that would cover hardly a pixel there.
    SharedMesh fine;

    /// For something that may face any way.
    static DetailLevels Of(const Mesh& mesh);
    /// For something that stands square to the streets; what no camera sees of it is dropped. All of `small` is fine.
    static DetailLevels OfBuilding(const Mesh& mesh, const Mesh& small = {});

    /// Gives the object a renderer for each part, and returns that of the bulk.
    MeshRenderer& ShowOn(GameObject& object, Shadow shadow = Shadow::Cast, bool isStatic = false) const;
};
