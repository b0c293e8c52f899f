#pragma once

#include "engine/ui/drawing/UiMesh.h"

#include <cstdint>

struct ShownPart;

/// A frame of the interface as clipped triangles on the screen, sorted into a few layers of one draw call each.
/// Reading the atlas doubles what a pixel costs in software, so large plain shapes get layers that do not read it;
/// a graphic sinks to the lowest layer that keeps it above everything that it overlaps.
class UiBatch {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::uint32_t color;
    };

    struct Layer {
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;
    };

    void Build(const std::vector<ShownPart>& parts, UiAtlas& atlas);

    const std::vector<Vertex>& GetVertices() const { return vertices; }
    /// From the bottom up.
    const std::vector<Layer>& GetLayers() const { return layers; }
    static bool IsTextured(std::size_t layer) { return layer % 2 == 1; }

private:
    void PaintSceneTexts(UiMesh& mesh);
    void Paint(const ShownPart& part, UiMesh& mesh);
    void Add(UiMesh& mesh, const UiSpace& space, const ShownPart& part);
    Layer& ChooseLayer(const Rect& bounds, bool textured);

    std::vector<Vertex> vertices;
    std::vector<Layer> layers;
    float screenArea = 0;
};
