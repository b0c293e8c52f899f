#pragma once

#include <memory>

/// Draws the 3D scene as the main camera sees it. It must not outlive the graphics context, which it first touches
/// when there is something to draw.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Fills that many pixels of the bound framebuffer, from its lower left corner, and leaves depth testing, culling
    /// and blending off. Without a camera it does nothing.
    void Draw(int width, int height);

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};
