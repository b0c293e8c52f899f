#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/MeshBuffers.h"

#include <functional>

/// The static renderers merged in world space, of which any choice is drawn at once.
class StaticBatch {
public:
    /// Merges them anew when the static ones among these are not those that it holds.
    void Refresh(std::span<const Drawable> drawables);

    /// Draws the wanted ones with the program in use.
    void Draw(const std::function<bool(const Drawable&)>& wanted);

private:
    struct Piece {
        Drawable drawable;
        SharedMesh mesh;
        std::uint32_t firstVertex;
    };

    void Merge(const std::vector<const Drawable*>& statics);
    void Choose(std::vector<const Piece*> choice);

    std::vector<Piece> pieces;
    std::vector<const Piece*> chosen;
    MeshBuffers buffers;
};
