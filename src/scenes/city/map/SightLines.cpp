/*
 * Stores one line of sight per plot for the city view and a second per company for its close-up,
 * then limits heights beneath them.
 */
#include "scenes/city/map/SightLines.h"

#include "scenes/city/CityPlan.h"
#include "scenes/city/CityViews.h"

#include <algorithm>
#include <cmath>

namespace {

/// From a plot's centre, what must stay in view; its corners may be covered.
constexpr float ClearRadius = 7;
constexpr float OpenSky = 40;

} // namespace

SightLines::SightLines(const CityMap& map)
{
    for (const Cell block : CityMap::AllBlocks()) {
        if (map.IsPlot(block))
            Add(block, 0, CityViews::CityPitch);
        if (map.IsCompany(block))
            Add(block, CityViews::CloseUpYaw, CityViews::CloseUpPitch);
    }
}

float SightLines::GetHeadroom(Vec2 point, float radius) const
{
    float headroom = OpenSky;
    for (const auto& [plot, direction, slope] : lines) {
        // The direction has length 1, so this is a distance along the line; it is positive where
        // the point lies on the camera's side of the plot.
        const float ahead = glm::dot(plot - point, direction);
        const float aside = glm::distance(point + direction * ahead, plot);
        if (ahead > 0 && aside < ClearRadius + radius)
            headroom = std::min(headroom, (ahead - ClearRadius - radius) * slope);
    }
    return headroom;
}

void SightLines::Add(Cell block, float worldYaw, float pitch)
{
    // Turns the view's yaw into the map's own space, where the plots are.
    const float yaw = Radians(worldYaw - CityPlan::Yaw);
    lines.push_back({CityMap::CenterOf(block), {std::sin(yaw), std::cos(yaw)}, std::tan(Radians(pitch))});
}
