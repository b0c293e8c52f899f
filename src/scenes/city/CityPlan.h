#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <vector>

/// Where the things of one area stand, in world space.
struct DistrictPlan {
    Vec3 center{0};
    /// One for each company, in order.
    std::vector<Vec3> plots;
    std::optional<Vec3> startup;

    /// The companies' and the startup's.
    std::vector<Vec3> AllPlots() const;
};

/// Where a level's companies, startups and factory stand in its city.
struct CityPlan {
    /// The streets run at this angle to the camera, which shows two sides of every building. Everything that stands
    /// on a plot is turned by it.
    static constexpr float Yaw = 30;

    std::vector<DistrictPlan> districts;
    Vec3 factory{0};

    /// Throws `std::invalid_argument` for a level that has no city.
    static CityPlan ForLevel(int level);

    /// From a point of the city's map.
    static Vec3 ToWorld(Vec2 point);

    /// Where each of a startup's items stands, in the startup's own space, in the order of purchase.
    static std::vector<Vec3> ItemSpots(int count);
};
