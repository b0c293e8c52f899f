#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "simulation/holdings/HoldingData.h"
#include "simulation/parameters/ParameterMap.h"

#include <memory>

class Company;

/// Two or three companies that pool their parameter levels.
class Holding : public Component {
public:
    /// Binds the record and takes the level's next holding colour. Members join through AddCompany().
    void SetData(std::shared_ptr<HoldingData> data);
    void AddCompany(Company& company);

    /// Pools the levels anew and has every member take them up.
    void UpdateCompanies();
    void CalculateSumParameters();

    int GetID() const { return holdingData->GetID(); }
    Color GetColor() const { return color; }
    /// In the order in which they joined.
    const std::vector<Ref<Company>>& GetCompanies() const { return companies; }
    /// The sum of the members' own levels, for each type that any of them has.
    const ParameterMap& GetSumParameters() const { return sumParameters; }
    int GetMaxCompaniesCount() const { return HoldingData::MaxCompanies; }
    bool CanAddToHolding() const { return std::ssize(holdingData->GetCompanies()) < GetMaxCompaniesCount(); }
    /// The player controls every member.
    bool HasControllingStake() const;

private:
    std::shared_ptr<HoldingData> holdingData = std::make_shared<HoldingData>();
    Color color;
    std::vector<Ref<Company>> companies;
    ParameterMap sumParameters;
};
