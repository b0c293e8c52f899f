#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/drawing/UiAtlas.h"
#include "engine/ui/drawing/UiBatch.h"

/// Draws every canvas. It is the only part of the toolkit that needs GL, and must not outlive the context.
class UiRenderer {
public:
    UiRenderer();

    /// Draws over what the bound framebuffer, which has the screen's size, holds.
    void Draw(const std::vector<ShownPart>& parts);

private:
    void BuildBatch(const std::vector<ShownPart>& parts);
    void UploadPictures();
    void UploadTriangles();
    void DrawLayers() const;

    UiAtlas atlas;
    UiBatch batch;
    std::vector<std::uint32_t> indices;

    Program plainProgram;
    Program texturedProgram;
    Texture texture;
    Buffer vertexBuffer{Buffer::Kind::Vertices, Buffer::Usage::Stream};
    Buffer indexBuffer{Buffer::Kind::Indices, Buffer::Usage::Stream};
    VertexArray vertexArray;
};
