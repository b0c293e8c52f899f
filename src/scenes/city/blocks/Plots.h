#pragma once

#include "engine/render/Mesh.h"

struct GroundColors;

/// What covers a district's plots, about their centres.
namespace Plots {

/// Fenced-off building land. Lots of different `variant` have different things lying about.
SharedMesh Vacant(int variant);

/// The lawn on which a startup's items stand, with a pad marking each spot.
SharedMesh StartupYard(const GroundColors& colors, const std::vector<Vec3>& itemSpots);

} // namespace Plots
