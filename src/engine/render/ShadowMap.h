#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Texture.h"

#include <functional>

struct Lighting;

/// For each spot of the ground, the height of the highest thing between it and the sun. Being measured along the
/// ground, it is equally sharp everywhere, and level surfaces never shade themselves.
class ShadowMap {
public:
    static constexpr int Size = 1792;

    /// Returns whether the sun or the area changed, which leaves the whole map out of date.
    bool Aim(const Lighting& lighting);

    /// From world space to the map's clip space.
    const Mat4& GetProjection() const { return projection; }
    void Bind() const { heights.Bind(); }

    /// Wipes the part that the box shades and calls `draw` to fill it, with a box in clip space around that part.
    void Redraw(const Bounds& region, const std::function<void(const Bounds&)>& draw);

private:
    Texture heights{Size, Size, Texture::Format::Depth};
    Framebuffer target{heights, Framebuffer::Into::Depth};
    Mat4 projection{0};
};
