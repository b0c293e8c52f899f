#pragma once

#include "base/Random.h"
#include "simulation/buildings/BuildingPack.h"

/// Models to pick from at random.
struct BuildingDefault {
    std::vector<BuildingModel> list;

    /// Throws `std::out_of_range` when the list is empty.
    const BuildingModel& GetRandom() const
    {
        return list.at(Random::Effects().Range(0, static_cast<int>(list.size())));
    }
};
