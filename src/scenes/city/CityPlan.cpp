/*
 * Reads from the letters on a level's map where its companies, startups and factory stand, and
 * turns those places into world space. ForLevel gathers the districts one number at a time;
 * ItemSpots is independent of the map and arranges a startup's items.
 */
#include "scenes/city/CityPlan.h"

#include "scenes/city/map/CityDesign.h"
#include "scenes/models/kit/Shapes.h"

#include <algorithm>
#include <string>

namespace {

std::optional<Vec3> FindPlot(const CityMap& map, std::string_view name)
{
    for (const Cell block : CityMap::AllBlocks()) {
        if (map.GetBlock(block) == name)
            return CityPlan::ToWorld(CityMap::CenterOf(block));
    }
    return std::nullopt;
}

// District 1 looks for "S1", "A1", "B1" and "C1". Letters that are not on the map are skipped, so
// there may be fewer than three plots.
DistrictPlan FindDistrict(const CityMap& map, std::size_t index)
{
    const std::string number = std::to_string(index);
    DistrictPlan district{.startup = FindPlot(map, "S" + number)};
    for (const char letter : {'A', 'B', 'C'}) {
        if (const std::optional<Vec3> plot = FindPlot(map, letter + number))
            district.plots.push_back(*plot);
    }
    return district;
}

// The middle of the box around the points, not their average. There must be at least one point.
Vec3 MiddleOf(const std::vector<Vec3>& points)
{
    Bounds all{points.front()};
    for (const Vec3 point : points)
        all.Encapsulate({point});
    return all.center;
}

} // namespace

std::vector<Vec3> DistrictPlan::AllPlots() const
{
    std::vector<Vec3> all = plots;
    if (startup)
        all.push_back(*startup);
    return all;
}

CityPlan CityPlan::ForLevel(int level)
{
    const CityMap map = CityDesign::ForLevel(level).map;
    CityPlan plan{.factory = FindPlot(map, "FF").value()};
    // Ends at the first number without a company, so districts must be numbered from 0 without a
    // gap; a startup alone does not continue the list.
    for (DistrictPlan next = FindDistrict(map, 0); !next.plots.empty();
         next = FindDistrict(map, plan.districts.size())) {
        std::vector<Vec3> inView = next.AllPlots();
        // The first area shares its view with the factory, which therefore counts towards its
        // centre.
        if (plan.districts.empty())
            inView.push_back(plan.factory);
        next.center = MiddleOf(inView);
        plan.districts.push_back(next);
    }
    return plan;
}

Vec3 CityPlan::ToWorld(Vec2 point)
{
    return Euler({0, Yaw, 0}) * OnGround(point);
}

std::vector<Vec3> CityPlan::ItemSpots(int count)
{
    const int rows = count > 6 ? 3 : 2;
    std::vector<Vec3> spots;
    for (int row = 0; row < rows; ++row) {
        // Spreads the items evenly, with the last row first to get an extra one: 7 items make rows
        // of 2, 2 and 3, and 5 make 2 and 3.
        const int inRow = (count + rows - 1 - (row + 1) % rows) / rows;
        for (int item = 0; item < inRow; ++item)
            spots.emplace_back(Spread(item, inRow, inRow > 3 ? 3.3f : 4.2f), 0.1f, Spread(row, rows, 13.0f / rows));
    }
    return spots;
}
