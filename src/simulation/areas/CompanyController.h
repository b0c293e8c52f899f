#pragma once

#include "simulation/buildings/BuildingPack.h"

enum class CompanySize { Size_1, Size_2, Size_3, Size_4, Size_5 };

/// Stands in for a company while a level is laid out: when it starts, `place` shows the pack's first model alone.
class CompanyController : public Component {
public:
    CompanySize size = CompanySize::Size_1;
    Ref<Transform> place;
    BuildingPack pack;

protected:
    void Start() override;
};
