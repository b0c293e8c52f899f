#pragma once

#include "engine/render/gl/GlObject.h"

/// A picture on the graphics device, filtered bilinearly and clamped at its edges.
class Texture : public GlObject {
public:
    /// A depth texture is sampled by comparison.
    enum class Format { Rgba, Depth };

    /// The content is undefined until written. With more than one level, call BuildMipmaps after writing.
    Texture(int width, int height, Format format = Format::Rgba, int levels = 1);
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces a region with tightly packed rows of four bytes a pixel.
    void Write(int x, int y, int regionWidth, int regionHeight, const void* pixels, int level = 0);
    void BuildMipmaps();
    void Bind(int unit = 0) const;

private:
    int width;
    int height;
};
