#pragma once

#include "engine/render/gl/GlObject.h"

#include <array>

class Texture;

/// An off-screen picture to draw into. Making one throws when the device cannot provide it.
class Framebuffer : public GlObject {
public:
    enum class Into { Colors, Depth };

    /// Colour and depth, with `samples` samples a pixel, or as many as the device has. It has alpha if the
    /// framebuffer bound now does, because samples resolve only into their own format.
    Framebuffer(int width, int height, int samples);
    /// Into a texture that must outlive this: colours, which get a depth buffer too, or depth alone.
    Framebuffer(const Texture& texture, Into into);
    ~Framebuffer();

    /// The name of the one that is being drawn into.
    static unsigned GetBound();

    int Width() const { return width; }
    int Height() const { return height; }

    /// Directs drawing to the whole of it.
    void Bind() const;
    /// Copies the colours, averaging the samples, to the lower left of the framebuffer with the given name.
    void ResolveInto(unsigned target) const;

private:
    void RequireComplete();
    void Release();

    int width;
    int height;
    std::array<unsigned, 2> renderbuffers{};
};
