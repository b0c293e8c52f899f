#pragma once

#include "engine/scene/Template.h"

#include <vector>

using BuildingModel = Template<Component>;

/// The models that one company grows through.
struct BuildingPack {
    /// By number of share issues, 0 to 3.
    std::vector<BuildingModel> models;
    float detailCameraYawOffset = -9;
    /// Spare models by size, for level designers.
    std::vector<BuildingModel> size_0, size_1, size_2, size_3;

    /// An empty model when the pack has no such stage.
    BuildingModel Get(int stage) const
    {
        return stage >= 0 && stage < std::ssize(models) ? models[stage] : BuildingModel();
    }
    float GetDetailCameraYawOffset() const { return detailCameraYawOffset; }
};
