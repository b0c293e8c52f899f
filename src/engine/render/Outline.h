#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Listed.h"

/// Draws a band of colour around the meshes of its object and of all below it.
class Outline : public Listed<Outline> {
public:
    Color color;
    /// In thousandths of the screen's height.
    float width = 2;
};
