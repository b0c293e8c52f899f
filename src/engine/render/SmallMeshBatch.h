#pragma once

#include "engine/render/MeshBuffers.h"

/// Merges small meshes anew in each frame, so that any number of different ones cost one call.
class SmallMeshBatch {
public:
    static bool Takes(const Mesh& mesh) { return mesh.vertices.size() <= 1200; }

    void Add(const Mesh& mesh, const Mat4& pose);

    /// Draws what was added since the last time, with the program in use.
    void Flush();

private:
    Mesh merged;
    MeshBuffers buffers;
};
