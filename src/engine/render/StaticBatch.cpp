/*
 * Keeps the vertices of all static meshes in one buffer and selects among them by changing only
 * the indices. Refresh merges anew when the static drawables differ from the held pieces, and Draw
 * uploads new indices when the choice differs from the last one. Refresh must therefore run before
 * Draw whenever the scene may have changed.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/MeshMerging.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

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
    // Order and number count too, so the same pieces in another order are merged again.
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
    buffers.DrawInPlace();
}

void StaticBatch::Merge(const std::vector<const Drawable*>& statics)
{
    // The chosen pointers lead into the pieces, so they go first. If they stayed, refilled storage
    // could have the same addresses, and Draw would take the old indices for current ones.
    Choose({});
    pieces.clear();
    std::uint32_t vertexCount = 0;
    for (const Drawable* drawable : statics) {
        // Meshes of 100 and 50 vertices start at 0 and 100, and the buffer gets room for 150.
        pieces.push_back({*drawable, drawable->renderer->mesh, vertexCount});
        vertexCount += static_cast<std::uint32_t>(pieces.back().mesh->vertices.size());
    }
    buffers.Vertices().Allocate(vertexCount * sizeof(MeshVertex));
    for (const Piece& piece : pieces) {
        std::vector<MeshVertex> vertices;
        AppendVertices(vertices, *piece.mesh, piece.drawable.pose);
        buffers.Vertices().Write(piece.firstVertex * sizeof(MeshVertex), std::as_bytes(std::span(vertices)));
    }
}

void StaticBatch::Choose(std::vector<const Piece*> choice)
{
    chosen = std::move(choice);
    std::vector<std::uint32_t> indices;
    for (const Piece* piece : chosen)
        AppendIndices(indices, *piece->mesh, piece->firstVertex);
    buffers.SetIndices(indices);
}
