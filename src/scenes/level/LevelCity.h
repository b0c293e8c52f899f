#pragma once

#include "scenes/city/City.h"

class Logic;
struct LevelDesign;

/// Builds the city and its cameras around a level's economy, and gives that what it needs to be seen: the lots of
/// its locked areas, its companies' close-ups and its startups' coins.
City BuildLevelCity(GameObject& root, Logic& logic, const LevelDesign& design);
