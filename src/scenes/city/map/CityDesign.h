#pragma once

#include "engine/render/Light.h"
#include "scenes/city/map/CityMap.h"

enum class Climate { Temperate, Tropical, Urban };

struct GroundColors {
    Color land;
    Color lawn;
    /// The last strip of land before the water, and the slope down to it.
    Color shore;
    Color bank;
    Color shallows;
    Color deep;
    Color roadway;
    Color pavement;
};

/// An ellipse in blocks, sailed counter-clockwise.
struct BoatRoute {
    Vec2 center;
    Vec2 radii;
};

/// All that sets one city apart from the others.
struct CityDesign {
    CityMap map;
    Climate climate;
    Lighting lighting;
    GroundColors ground;
    std::vector<Color> walls;
    std::vector<Color> roofs;
    std::vector<Color> crowns;
    /// The kinds of block that fill the land around the drawing, each letter equally often.
    std::string_view outskirts;
    std::vector<BoatRoute> boats;
    int cars;

    /// Throws `std::invalid_argument` for a level that has no city.
    static CityDesign ForLevel(int level);
};
