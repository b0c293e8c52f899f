#pragma once

#include "engine/render/MeshBuilder.h"

/// A company's plot while it is being built on. It spans -7 to 7 along x and z, with the street at -z.
class Site : public MeshBuilder {
public:
    Site(int stage, Color accent) : stage(stage), accent(accent) {}

    /// The measure that belongs to this stage.
    float Grow(float shop, float firm, float works, float landmark) const
    {
        return std::array{shop, firm, works, landmark}.at(stage);
    }

    /// The number that belongs to this stage.
    int Count(int shop, int firm, int works, int landmark) const
    {
        return std::array{shop, firm, works, landmark}.at(stage);
    }

    const int stage;
    const Color accent;
};
