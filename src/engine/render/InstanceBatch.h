#pragma once

#include "engine/render/MeshBuffers.h"

#include <map>

/// Gathers copies of meshes and draws each mesh in one call. A mesh is uploaded when it is first drawn, and its
/// buffers go when it does.
class InstanceBatch {
public:
    void Add(const SharedMesh& mesh, const MeshInstance& instance);

    /// Draws what was added since the last time, with the program in use, meshes in the order of their first copy.
    void Flush();

private:
    struct Entry {
        explicit Entry(const Mesh& mesh) : buffers(mesh) {}

        MeshBuffers buffers;
        std::vector<MeshInstance> instances;
    };

    std::map<std::weak_ptr<const Mesh>, Entry, std::owner_less<>> entries;
    std::vector<Entry*> waiting;
};
