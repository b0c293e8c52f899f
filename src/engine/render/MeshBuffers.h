#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/VertexArray.h"

#include <span>

/// One copy of a mesh, laid out as the shaders read it.
struct MeshInstance {
    explicit MeshInstance(const Mat4& pose, Color tint = White) : MeshInstance(pose, pose, tint) {}
    MeshInstance(const Mat4& pose, const Mat4& shadowPose, Color tint = White);

    std::array<Vec4, 3> poseRows;
    /// The pose in which the shadow map holds it, so that a bouncing mesh does not dip into its own shadow.
    std::array<Vec4, 3> shadowPoseRows;
    Color tint;
};

/// Triangles on the graphics device.
class MeshBuffers {
public:
    MeshBuffers();
    explicit MeshBuffers(const Mesh& mesh);

    Buffer& Vertices() { return vertices; }
    void SetIndices(std::span<const std::uint32_t> triangles);

    /// With the program in use.
    void Draw(std::span<const MeshInstance> copies);
    /// For triangles that are in world space already.
    void DrawInPlace() { Draw(std::array{MeshInstance(Mat4(1))}); }

private:
    Buffer vertices{Buffer::Kind::Vertices, Buffer::Usage::Static};
    Buffer indices{Buffer::Kind::Indices, Buffer::Usage::Static};
    Buffer instances{Buffer::Kind::Vertices, Buffer::Usage::Stream};
    VertexArray layout;
    std::size_t indexCount = 0;
};
