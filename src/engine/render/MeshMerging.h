#pragma once

#include "engine/render/Mesh.h"

#include <functional>

/// Adds a mesh's vertices as they lie in that pose.
void AppendVertices(std::vector<MeshVertex>& vertices, const Mesh& mesh, const Mat4& pose);

/// Adds a mesh's triangles, for vertices that begin at `firstVertex`.
void AppendIndices(std::vector<std::uint32_t>& indices, const Mesh& mesh, std::uint32_t firstVertex);

struct Face {
    Vec3 corner;
    /// Of any length.
    Vec3 normal;
    float area;
};

/// Adds the wanted triangles of a mesh and only their vertices. The bounds grow by those of the whole mesh.
void AppendFaces(Mesh& target, const Mesh& mesh, const std::function<bool(const Face&)>& wanted);
