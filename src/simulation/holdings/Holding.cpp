/*
 * Binds companies to a holding's record and gives them a common pool of levels, which each join
 * recalculates before the members update.
 */
#include "simulation/holdings/Holding.h"

#include "simulation/companies/Company.h"
#include "simulation/ports/LevelScreens.h"

void Holding::SetData(std::shared_ptr<HoldingData> data)
{
    holdingData = std::move(data);
    sumParameters = {};
    if (LevelScreens::current)
        color = LevelScreens::current->GetNextHoldingColor();
}

void Holding::AddCompany(Company& company)
{
    // For a restored holding the id is already in the record, and only the list of live companies
    // grows.
    holdingData->AddCompany(company.GetID());
    companies.emplace_back(company);
    company.SetHolding(*this);
    UpdateCompanies();
}

void Holding::UpdateCompanies()
{
    CalculateSumParameters();
    for (const Ref<Company>& company : companies)
        company->UpdateHolding();
}

void Holding::CalculateSumParameters()
{
    // Starting from nothing keeps earlier sums from being counted again. Levels 3 and 2 of one
    // type pool to 5.
    sumParameters = {};
    for (const Ref<Company>& company : companies) {
        for (const CompanyParameter& own : company->GetParameters())
            sumParameters.FindOrAdd(own.type).level += own.level;
    }
}

bool Holding::HasControllingStake() const
{
    return std::ranges::all_of(companies, [](const Ref<Company>& company) { return company->HasControllingStake(); });
}
