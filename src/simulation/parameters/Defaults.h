#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "simulation/parameters/CompanyParameter.h"

#include <vector>

struct ParameterDefault {
    ParameterType type = ParameterType::Production;
    Sprite image;
    int value = 0;
    ParameterClass pClass = ParameterClass::Income;
};

/// The level's table of parameter types: the class and the icon of each.
class Defaults : public Component {
public:
    static inline Ref<Defaults> instance;

    std::vector<ParameterDefault> parameterDefaults;

    /// The first row of that type, or null.
    const ParameterDefault* GetParameter(ParameterType type) const;
    /// Throws `std::out_of_range` when the table lacks the type.
    ParameterClass GetClass(ParameterType type) const;

    /// `companySize` rows, in the table's order, picked at random from the first max(orderedSize, companySize).
    std::vector<ParameterDefault> GetRandomParameterList(int orderedSize, int companySize) const;

protected:
    void Awake() override;
};
