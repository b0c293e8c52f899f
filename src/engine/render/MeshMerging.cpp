#include "engine/render/MeshMerging.h"

#include <glm/mat3x3.hpp>

#include <algorithm>

void AppendVertices(std::vector<MeshVertex>& vertices, const Mesh& mesh, const Mat4& pose)
{
    const auto unit = [](Vec3 axis) { return axis / std::max(glm::length(axis), 1e-6f); };
    const glm::mat3 turn(unit(pose[0]), unit(pose[1]), unit(pose[2]));
    for (MeshVertex vertex : mesh.vertices) {
        const Vec3 turned = turn * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
        const glm::vec<3, std::int8_t> normal(glm::clamp(turned, -127.0f, 127.0f));
        vertex.normal = {normal.x, normal.y, normal.z};
        vertex.position = pose * Vec4(vertex.position, 1);
        vertices.push_back(vertex);
    }
}

void AppendIndices(std::vector<std::uint32_t>& indices, const Mesh& mesh, std::uint32_t firstVertex)
{
    for (const std::uint32_t index : mesh.indices)
        indices.push_back(firstVertex + index);
}

SharedMesh WithoutHiddenFaces(const Mesh& mesh, const std::vector<Vec3>& viewDirections)
{
    constexpr std::uint32_t Dropped = ~0u;
    Mesh kept{.bounds = mesh.bounds};
    std::vector<std::uint32_t> newIndices(mesh.vertices.size(), Dropped);
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const auto [x, y, z] = mesh.vertices[index].normal;
        const Vec3 normal(x, y, z);
        if (std::ranges::any_of(viewDirections, [&](Vec3 direction) { return glm::dot(normal, direction) < 0; })) {
            newIndices[index] = static_cast<std::uint32_t>(kept.vertices.size());
            kept.vertices.push_back(mesh.vertices[index]);
        }
    }
    // Faces are flat, so a triangle's corners stay or go together.
    for (const std::uint32_t index : mesh.indices) {
        if (newIndices[index] != Dropped)
            kept.indices.push_back(newIndices[index]);
    }
    kept.vertices.shrink_to_fit();
    kept.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(kept));
}
