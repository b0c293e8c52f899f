#pragma once

#include "engine/math/Math.h"

/// What keeps a text readable over a busy background. Lengths are in ems, so they shrink with the text.
struct TextAppearance {
    Color outlineColor = Transparent;
    float outlineWidth = 0;
    Color shadowColor = Transparent;
    Vec2 shadowOffset{0};
    float shadowBlur = 0;
};
