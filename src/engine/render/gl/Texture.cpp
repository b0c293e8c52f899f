/*
 * Creates a texture of fixed size, uploads pixels into it and binds it for sampling. Write and
 * BuildMipmaps bind it to unit 0 and leave it there, so they displace whatever that unit held.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

Texture::Texture(int width, int height, Format format, int levels) : width(width), height(height)
{
    glGenTextures(1, &name);
    Bind();
    // This storage can never change its size or number of levels; only its content can be
    // replaced.
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_DEPTH_COMPONENT16, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then yields the outcome of a depth test, 1 where the given depth is not beyond the
    // stored one, and not the depth itself.
    if (format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture()
{
    glDeleteTextures(1, &name);
}

void Texture::Write(int x, int y, int regionWidth, int regionHeight, const void* pixels, int level)
{
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, regionWidth, regionHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::BuildMipmaps()
{
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}
