#pragma once

#include "engine/render/gl/Program.h"

#include "engine/math/Math.h"

struct CameraView;
struct Lighting;
class ShadowMap;

/// The two ways in which meshes are painted.
class SceneShaders {
public:
    SceneShaders();

    /// In their own colours, under the sun and sky, with shadows and haze.
    void UseLit(const CameraView& view, float aspect, const Lighting& lighting, const ShadowMap& shadows) const;

    /// In their instance's tint alone, fading with their vertices' alpha.
    void UseFlat(const Mat4& viewProjection) const;

private:
    Program lit;
    Program flat;
};
