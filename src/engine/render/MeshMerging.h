#pragma once

#include "engine/render/Mesh.h"

/// Adds a mesh's vertices as they lie in that pose.
void AppendVertices(std::vector<MeshVertex>& vertices, const Mesh& mesh, const Mat4& pose);

/// Adds a mesh's triangles, for vertices that begin at `firstVertex`.
void AppendIndices(std::vector<std::uint32_t>& indices, const Mesh& mesh, std::uint32_t firstVertex);

/// A copy without the triangles that face away from all of the directions in which it will be looked at.
SharedMesh WithoutHiddenFaces(const Mesh& mesh, const std::vector<Vec3>& viewDirections);
