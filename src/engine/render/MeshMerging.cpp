/*
 * Copies mesh geometry into growing lists. AppendVertices and AppendIndices work as a pair:
 * `firstVertex` must be the vertex count from before that mesh was added. AppendFaces instead
 * picks triangle by triangle and renumbers the vertices that it keeps.
 */
#include "engine/render/MeshMerging.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <span>

void AppendVertices(std::vector<MeshVertex>& vertices, const Mesh& mesh, const Mat4& pose)
{
    // Unit axes take the scale out of the pose, so a normal stored 127 long stays so under a scale
    // of 3. The floor of 1e-6 avoids dividing by zero.
    const auto unit = [](Vec3 axis) { return axis / std::max(glm::length(axis), 1e-6f); };
    const glm::mat3 turn(unit(pose[0]), unit(pose[1]), unit(pose[2]));
    for (MeshVertex vertex : mesh.vertices) {
        const Vec3 turned = turn * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
        // Rounding may push a component just past 127, which would not fit in eight bits.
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

void AppendFaces(Mesh& target, const Mesh& mesh, const std::function<bool(const Face&)>& wanted)
{
    constexpr std::uint32_t Absent = ~0u;
    // Maps old indices to new ones, so a vertex shared by two wanted triangles is copied once.
    std::vector<std::uint32_t> newIndices(mesh.vertices.size(), Absent);
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t corner) { return mesh.vertices[mesh.indices[first + corner]].position; };
        // Its length is twice the triangle's area: legs of 2 and 3 at a right angle give 6, so the
        // area is 3.
        const Vec3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
        if (!wanted({at(0), normal, glm::length(normal) / 2}))
            continue;
        for (const std::uint32_t index : std::span(mesh.indices).subspan(first, 3)) {
            if (newIndices[index] == Absent) {
                newIndices[index] = static_cast<std::uint32_t>(target.vertices.size());
                target.vertices.push_back(mesh.vertices[index]);
            }
            target.indices.push_back(newIndices[index]);
        }
    }
    target.bounds.Encapsulate(mesh.bounds);
}
