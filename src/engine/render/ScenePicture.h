#pragma once

#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "platform/Display.h"

#include <optional>

/// What the 3D scene is drawn into, and its way to the screen with smooth edges. A graphics card takes four samples
/// a pixel. On a software rasteriser that would double the frame's cost, so there a filter blurs along the edges.
class ScenePicture {
public:
    ScenePicture();

    /// The framebuffer that it will be copied to must be bound.
    void Resize(PixelSize size);
    void Bind() const { framebuffer->Bind(); }

    /// Leaves the framebuffer of that name bound. Depth testing and blending must be off.
    void CopyTo(unsigned target) const;

private:
    std::optional<Texture> colors;
    std::optional<Framebuffer> framebuffer;
    std::optional<Program> edgeFilter;
    Buffer corners{Buffer::Kind::Indices, Buffer::Usage::Static};
    VertexArray wholeScreen;
};
