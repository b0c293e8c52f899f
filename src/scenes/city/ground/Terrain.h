#pragma once

#include "scenes/city/map/CityMap.h"

class MeshBuilder;
struct GroundColors;

/// Land at y = 0, and water below it whose shore curves freely but keeps clear of all paving.
namespace Terrain {

constexpr float WaterLevel = -0.9f;

/// Roughly how far a point of the map lies beyond the top of the bank; negative on land.
float GetOffshore(const CityMap& map, Vec2 point);

/// The ground of one block and of half the streets around it, about the block's centre.
void Build(MeshBuilder& mesh, const CityMap& map, const GroundColors& colors, Cell block);

} // namespace Terrain
