#pragma once

#include "base/Ref.h"

#include <string>
#include <vector>

class Area;
struct LevelData;

/// Makes a loaded record fit to be played in these areas: takes out each entry that names what is not there, or
/// holds numbers that no game could have reached, and leaves the rest. Gives one line for each fault.
std::vector<std::string> RepairLevel(LevelData& level, const std::vector<Ref<Area>>& areas);
