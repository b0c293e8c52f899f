#pragma once

#include "engine/math/Math.h"
#include "platform/Display.h"

#include <memory>

/// Draws the 3D scene as the main camera sees it. It must not outlive the graphics context, which it first touches
/// when there is something to draw.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Fills the `wanted` pixels of the bound framebuffer, which has that size, and leaves depth testing, culling and
    /// blending off. Without a camera it shows nothing, and gets its shaders ready while a loading screen hides it.
    void Draw(PixelSize size, const Rect& wanted);

private:
    class Passes;

    Passes& GetPasses();

    std::unique_ptr<Passes> passes;
    /// The first picture is not held up by preparations.
    bool isFirstPicture = true;
};
