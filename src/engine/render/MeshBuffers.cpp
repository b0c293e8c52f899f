#include "engine/render/MeshBuffers.h"

#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

/// In indices.
constexpr std::size_t SoftwareSlice = std::size_t{3} * 11000;

/// A software rasteriser shades no pixel before a flush, and leaves its other threads idle while it handles vertices.
/// It also keeps the memory of every slice that was ever waiting at once, so very many are not queued.
void StartShading(std::size_t slices)
{
    constexpr std::size_t MostQueued = 8;
    if (slices > MostQueued)
        glFinish();
    else
        glFlush();
}

std::array<Vec4, 3> TopRows(const Mat4& matrix)
{
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

} // namespace

MeshInstance::MeshInstance(const Mat4& pose, const Mat4& shadowPose, Color tint)
    : poseRows(TopRows(pose)), shadowPoseRows(TopRows(shadowPose)), tint(tint)
{
}

MeshBuffers::MeshBuffers()
{
    using enum VertexAttribute::Type;
    layout.Attach(vertices, sizeof(MeshVertex),
        {{0, 3, Float, offsetof(MeshVertex, position)}, {1, 3, SignedByte, offsetof(MeshVertex, normal)},
            {2, 1, UnsignedByte, offsetof(MeshVertex, glow)}, {3, 4, UnsignedByte, offsetof(MeshVertex, color)}});
    for (unsigned row = 0; row < sizeof(MeshInstance) / sizeof(Vec4); ++row) {
        layout.Attach(
            instances, sizeof(MeshInstance), {{4 + row, 4, Float, row * sizeof(Vec4)}}, VertexArray::Step::PerInstance);
    }
    layout.AttachIndices(indices);
}

MeshBuffers::MeshBuffers(const Mesh& mesh) : MeshBuffers()
{
    vertices.Upload(mesh.vertices);
    SetIndices(mesh.indices);
}

void MeshBuffers::SetIndices(std::span<const std::uint32_t> triangles)
{
    indices.Upload(triangles);
    indexCount = triangles.size();
}

void MeshBuffers::Draw(std::span<const MeshInstance> copies)
{
    instances.Upload(copies);
    const std::size_t slice = IsSoftwareRasteriser() ? SoftwareSlice : indexCount;
    for (std::size_t first = 0; first < indexCount; first += slice) {
        if (indexCount > slice)
            StartShading(indexCount / slice);
        layout.DrawTriangles(first, std::min(slice, indexCount - first), copies.size());
    }
}
