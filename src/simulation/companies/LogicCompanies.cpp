/*
 * Connects companies with their saved records and answers questions about them as a group.
 * CreateCompany() makes a new record and hands it to SetupCompany(), which prices it, completes it
 * and attaches it with a widget. Searches, sums and price impulses go through
 * GetLoadedCompanies(), so a company without data takes no part in them.
 */
#include "simulation/Logic.h"

#include "simulation/areas/CompanyController.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/LevelScreens.h"

#include <cmath>

namespace {

/// Call it before the saved upgrades are added to the company's parameters: a price never depends on them.
float GetBasePrice(const Company& company, const Area& area)
{
    const auto levels = static_cast<float>(company.GetDefaultCompanyParameters().LevelSum());
    const auto count = static_cast<float>(company.GetDefaultCompanyParameters().Count());
    const float rank = std::pow(static_cast<float>(company.GetID()), 3.3f);
    // For id 1 with two parameters and a level sum of 4, the area's cost is multiplied by 2 + 20 -
    // 0.4 + 0.5 = 22.1.
    return area.baseVotingShareCost * (0.5f * levels + 10 * count - 0.4f + 0.5f * rank);
}

} // namespace

void Logic::SetupCompany(Company& company, std::shared_ptr<CompanyData> companyData)
{
    const float basePrice = GetBasePrice(company, *GetAreaByID(companyData->GetAreaID()));
    companyData->SetupData(company.GetCompanyName(), basePrice, company.defaultParameters);
    const Ref<CompanyView> widget = LevelScreens::current ? LevelScreens::current->CreateCompanyWidget() : nullptr;
    if (widget)
        widget->SetData(company);
    // The record must be complete by now, and the pointer is given away here, so nothing below may
    // use it.
    company.SetData(std::move(companyData), widget);
}

void Logic::CreateCompany(Company& company)
{
    // The level data and the company are given the same record.
    const auto record =
        std::make_shared<CompanyData>(company.GetID(), CompanyData::InitialVotingShares, company.GetPlace());
    levelData.value().AddCompany(record);
    SetupCompany(company, record);
    if (IsCompanyUnlockedByArea(company))
        company.Unlock(true);
}

void Logic::RemoveCompany(Company& company)
{
    company.DestroyAll();
}

// The pointers own nothing, so use them at once and don't store them.
std::vector<Company*> Logic::GetLoadedCompanies() const
{
    std::vector<Company*> loaded;
    loaded.reserve(companies.size());
    for (const Ref<Company>& company : companies) {
        if (company && !company->IsDataEmpty())
            loaded.push_back(company.Get());
    }
    return loaded;
}

int Logic::SumOverCompanies(int (Company::*count)() const) const
{
    int sum = 0;
    for (const Company* company : GetLoadedCompanies())
        sum += (company->*count)();
    return sum;
}

// Gives null for an unknown id and for a company whose data is still empty.
Ref<Company> Logic::GetCompany(int id) const
{
    const std::vector<Company*> loaded = GetLoadedCompanies();
    const auto found = std::ranges::find(loaded, id, &Company::GetID);
    return found == loaded.end() ? nullptr : *found;
}

int Logic::GetIteratorCompanyID(int currentCompanyID, CompanyIterator direction) const
{
    std::vector<Company*> open = GetLoadedCompanies();
    std::erase_if(open, [this](const Company* company) { return !IsCompanyUnlockedByArea(*company); });
    if (open.empty() || direction == CompanyIterator::Exact)
        return currentCompanyID;
    // Both directions wrap round: among ids 1, 2 and 5, Next from 5 gives 1 and Previous from 1
    // gives 5. If the current company isn't in the list, Next gives the first and Previous the
    // last.
    const auto current = std::ranges::find(open, currentCompanyID, &Company::GetID);
    if (direction == CompanyIterator::Previous)
        return (current == open.begin() ? open.back() : current[-1])->GetID();
    return (open.end() - current > 1 ? current[1] : open.front())->GetID();
}

bool Logic::IsCompanyUnlockedByArea(const Company& company) const
{
    return levelData.value().IsAreaUnlocked(company.GetPlace().areaID);
}

int Logic::GetTotalIssueVotingSharesCount() const
{
    return SumOverCompanies(&Company::GetIssueVotingSharesCount);
}

int Logic::GetTotalVotingShares() const
{
    return SumOverCompanies(&Company::GetVotingShares);
}

void Logic::GlobalChangeIndex(ShareType type, int byCompanyID, bool toBuy)
{
    // CompanyData drops impulses in the tutorial but would still run the extra price tick, so the
    // whole call stops here.
    if (IsTutorialActive())
        return;
    // The trading company must be loaded; its own value sets the size of the impulse on the
    // others.
    const float value = GetCompany(byCompanyID)->GetData().GetOthersIndexValue();
    for (Company* company : GetLoadedCompanies()) {
        if (company->GetID() != byCompanyID)
            company->ChangeIndex(type, toBuy, value);
    }
}

// Relies on the order of the enum: sizes from Size_2 to Size_5 give their value plus one, and
// anything else gives 1.
int Logic::CompanySizeToNumber(CompanySize size)
{
    return size >= CompanySize::Size_2 && size <= CompanySize::Size_5 ? static_cast<int>(size) + 1 : 1;
}
