#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Listed.h"

struct Lighting {
    /// The way that sunlight travels; it must point down.
    Vec3 direction{0.45f, -0.75f, 0.5f};
    Color sun{0.5f, 0.45f, 0.34f};
    /// Ambient light on what faces up, and on what faces down.
    Color sky{0.64f, 0.69f, 0.79f};
    Color ground{0.58f, 0.56f, 0.58f};

    /// What distant things fade into, and what fills the screen where nothing stands.
    Color haze{0.8f, 0.9f, 0.97f};
    /// How far behind the camera's focus the haze begins, and where nothing else is left.
    float hazeStart = 20;
    float hazeEnd = 320;

    /// From 0 to 1: how strongly lamps and windows shine.
    float glow = 0;

    /// The part of the ground, along x and z, on which shadows fall.
    Rect shadowArea{-64, -64, 128, 128};
};

/// Lights the scene. Of several, the one switched on last counts; with none, the default lighting does.
class Light : public Listed<Light> {
public:
    Lighting lighting;
};
