#include "engine/render/StaticBatch.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace {

std::vector<MeshVertex> InWorldSpace(std::vector<MeshVertex> vertices, const Mat4& pose)
{
    for (MeshVertex& vertex : vertices) {
        auto& [x, y, z] = vertex.normal;
        const glm::vec<3, std::int8_t> normal(glm::normalize(Vec3(pose * Vec4(x, y, z, 0))) * 127.0f);
        vertex.normal = {normal.x, normal.y, normal.z};
        vertex.position = pose * Vec4(vertex.position, 1);
    }
    return vertices;
}

} // namespace

void StaticBatch::Refresh(std::span<const Drawable> drawables)
{
    std::vector<const Drawable*> statics;
    for (const Drawable& drawable : drawables) {
        if (drawable.renderer->isStatic)
            statics.push_back(&drawable);
    }
    const auto isHeld = [](const Drawable* now, const Piece& held) {
        return now->renderer == held.drawable.renderer && now->renderer->mesh == held.mesh &&
            now->pose == held.drawable.pose;
    };
    if (!std::ranges::equal(statics, pieces, isHeld))
        Merge(statics);
}

void StaticBatch::Draw(const std::function<bool(const Drawable&)>& wanted)
{
    std::vector<const Piece*> choice;
    for (const Piece& piece : pieces) {
        if (wanted(piece.drawable))
            choice.push_back(&piece);
    }
    if (choice != chosen)
        Choose(std::move(choice));
    buffers.Draw(std::array{MeshInstance(Mat4(1))});
}

void StaticBatch::Merge(const std::vector<const Drawable*>& statics)
{
    Choose({});
    pieces.clear();
    std::uint32_t vertexCount = 0;
    for (const Drawable* drawable : statics) {
        pieces.push_back({*drawable, drawable->renderer->mesh, vertexCount});
        vertexCount += static_cast<std::uint32_t>(pieces.back().mesh->vertices.size());
    }
    buffers.Vertices().Allocate(vertexCount * sizeof(MeshVertex));
    for (const Piece& piece : pieces) {
        const std::vector<MeshVertex> vertices = InWorldSpace(piece.mesh->vertices, piece.drawable.pose);
        buffers.Vertices().Write(piece.firstVertex * sizeof(MeshVertex), std::as_bytes(std::span(vertices)));
    }
}

void StaticBatch::Choose(std::vector<const Piece*> choice)
{
    chosen = std::move(choice);
    std::vector<std::uint32_t> indices;
    for (const Piece* piece : chosen) {
        for (const std::uint32_t index : piece->mesh->indices)
            indices.push_back(piece->firstVertex + index);
    }
    buffers.SetIndices(indices);
}
