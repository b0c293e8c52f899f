/*
 * Gathers posed meshes in one vertex and index list, which Flush uploads, draws and empties for
 * the next round.
 */
#include "engine/render/SmallMeshBatch.h"

#include "engine/render/MeshMerging.h"

void SmallMeshBatch::Add(const Mesh& mesh, const Mat4& pose)
{
    // Indices go first, because their base is the vertex count before this mesh is added.
    AppendIndices(merged.indices, mesh, static_cast<std::uint32_t>(merged.vertices.size()));
    AppendVertices(merged.vertices, mesh, pose);
}

void SmallMeshBatch::Flush()
{
    buffers.Vertices().Upload(merged.vertices);
    buffers.SetIndices(merged.indices);
    buffers.DrawInPlace();
    merged.vertices.clear();
    merged.indices.clear();
}
