/*
 * Looks up, groups and extends the records of a level. Membership is stored only in the holdings,
 * as company ids, so whether a company is single is found by searching them on each call. Lookups
 * return shared pointers, and a change made through one is a change to the saved record.
 */
#include "simulation/records/LevelData.h"

#include <iterator>

namespace {

// The projection is applied to the shared pointer itself, which std::invoke dereferences, so the
// entries must not be null.
template <class Record>
std::shared_ptr<Record> FindByID(const LevelData::Records<Record>& records, int id)
{
    const auto found = std::ranges::find(records, id, &Record::GetID);
    return found == records.end() ? nullptr : *found;
}

void Append(std::vector<float>& history, float value)
{
    // The newest value goes in first and the surplus is then cut from the front: with 101 values
    // one is erased, and a longer loaded history shrinks to 100 in one call.
    history.push_back(Finite(value));
    if (history.size() > LevelData::HistoryLength)
        history.erase(history.begin(), history.end() - LevelData::HistoryLength);
}

} // namespace

LevelData::LevelData(int levelNumber) : levelNumber(levelNumber), unlockedAreas{0}, historyBalance{0}, historyShares{0}
{
}

std::shared_ptr<CompanyData> LevelData::GetCompany(int id) const
{
    return FindByID(companies, id);
}

LevelData::Records<CompanyData> LevelData::GetSingleCompanies() const
{
    Records<CompanyData> singles;
    std::ranges::copy_if(companies, std::back_inserter(singles),
        [this](const auto& company) { return !GetCompanyHolding(company->id); });
    return singles;
}

std::shared_ptr<StartupCompanyData> LevelData::GetStartup(int id) const
{
    return FindByID(startups, id);
}

std::shared_ptr<HoldingData> LevelData::AddNewHoldingData(const std::vector<int>& companyIDs)
{
    auto holding = std::make_shared<HoldingData>();
    holding->holdingID = holdingCounter++;
    for (const int id : companyIDs)
        holding->AddCompany(id);
    return holdings.emplace_back(std::move(holding));
}

std::shared_ptr<HoldingData> LevelData::GetHolding(int id) const
{
    return FindByID(holdings, id);
}

std::shared_ptr<HoldingData> LevelData::GetCompanyHolding(int companyID) const
{
    const auto found =
        std::ranges::find_if(holdings, [=](const auto& holding) { return holding->Contains(companyID); });
    return found == holdings.end() ? nullptr : *found;
}

LevelData::Records<CompanyData> LevelData::GetHoldingCompanies(int holdingID) const
{
    Records<CompanyData> members;
    const std::shared_ptr<HoldingData> holding = GetHolding(holdingID);
    if (!holding)
        return members;
    // The result follows the order of the holding's own list. An id without a company record is
    // skipped, so there can be fewer records than ids.
    for (const int id : holding->GetCompanies()) {
        if (auto company = GetCompany(id))
            members.push_back(std::move(company));
    }
    return members;
}

void LevelData::AddHistory(float totalSharesSum, float money)
{
    Append(historyShares, totalSharesSum);
    Append(historyBalance, money);
}
