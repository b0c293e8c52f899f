#pragma once

#include "scenes/city/map/CityMap.h"

/// Keeps scenery out of the way of what the player has to see.
class SightLines {
public:
    explicit SightLines(const CityMap& map);

    /// How tall something of that radius may be at a point of the map without hiding a plot in the city view or a
    /// company in its close-up.
    float GetHeadroom(Vec2 point, float radius) const;

private:
    struct Line {
        Vec2 plot;
        /// Level, from the camera towards the plot.
        Vec2 direction;
        float slope;
    };

    void Add(Cell block, float worldYaw, float pitch);

    std::vector<Line> lines;
};
