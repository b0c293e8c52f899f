/*
 * Offers a company its possible holding partners and carries out the choice. GetHoldingIterator()
 * lists the candidates; UpdateHolding() resolves the chosen one to live objects, prices the
 * change, lets JoinOrDisband() or Found() make it, and only then charges and reports it. A holding
 * exists twice, as a record in levelData and as a Holding in holdings, and has to be added to or
 * removed from both.
 */
#include "simulation/Logic.h"

#include "simulation/companies/Company.h"
#include "simulation/holdings/Holding.h"
#include "simulation/ports/GameplayAnalytics.h"

#include <cmath>

namespace {

constexpr float FoundingPlatina = 10;

struct HoldingChange {
    const char* action;
    /// After the change; for a disbanded holding, before it.
    int members;
};

/// Nothing when the holding is full.
std::optional<HoldingChange> JoinOrDisband(Logic& logic, Company& company, Holding& holding)
{
    // Read first, since one branch destroys the holding and the other adds to it.
    const auto members = static_cast<int>(holding.GetCompanies().size());
    // Choosing the holding that the company belongs to breaks it up for all members.
    if (logic.IsCompanyHolding(company.GetID(), holding.GetID())) {
        logic.RemoveHolding(holding);
        return HoldingChange{"disbanded", members};
    }
    if (!holding.CanAddToHolding() || company.GetHolding())
        return std::nullopt;
    holding.AddCompany(company);
    return HoldingChange{"company_added", members + 1};
}

/// Nothing when either is in a holding already, as after a second tap on the same candidate.
std::optional<HoldingChange> Found(Logic& logic, const Company& company, const Company& partner)
{
    if (&company == &partner || company.GetHolding() || partner.GetHolding())
        return std::nullopt;
    logic.AddHolding(logic.levelData.value().AddNewHoldingData(std::vector{company.GetID(), partner.GetID()}));
    return HoldingChange{"created", 2};
}

} // namespace

void Logic::AddHolding(const std::shared_ptr<HoldingData>& holdingData)
{
    Holding& holding = CreateHoldingController();
    holding.SetData(holdingData);
    // AddCompany() also writes to this record, but ignores ids that are listed, so the vector does
    // not grow while it is iterated. Each id needs a company that GetCompany() can find.
    for (const int id : holdingData->GetCompanies())
        holding.AddCompany(*GetCompany(id));
    holdings.emplace_back(holding);
}

Holding& Logic::CreateHoldingController() const
{
    return holdingPrefab.Instantiate();
}

void Logic::RemoveHolding(Holding& holding)
{
    std::erase(holdings, &holding);
    levelData.value().RemoveHolding(holding.GetID());
    // The list belongs to the holding, so destruction comes last. Each member is detached before
    // it updates, so that the update no longer finds a holding.
    for (const Ref<Company>& company : holding.GetCompanies()) {
        company->SetHolding(nullptr);
        company->UpdateHolding();
    }
    holding.GetObject().Destroy();
}

Ref<Holding> Logic::GetHolding(int id) const
{
    const auto found =
        std::ranges::find_if(holdings, [id](const Ref<Holding>& holding) { return holding->GetID() == id; });
    return found == holdings.end() ? nullptr : *found;
}

bool Logic::IsCompanyHolding(int companyID, int holdingID) const
{
    const std::shared_ptr<HoldingData> holding = levelData.value().GetHolding(holdingID);
    return holding && holding->Contains(companyID);
}

int Logic::GetCompanyHoldingID(int companyID) const
{
    const std::shared_ptr<HoldingData> holding = levelData.value().GetCompanyHolding(companyID);
    return holding ? holding->GetID() : -1;
}

HoldingIterator Logic::GetHoldingIterator(int companyID) const
{
    HoldingIterator candidates(companyID);
    // A member is offered only its own holding, which UpdateHolding() then disbands.
    if (const std::shared_ptr<HoldingData> own = levelData.value().GetCompanyHolding(companyID)) {
        candidates.AddItem(*own);
        return candidates;
    }
    for (const std::shared_ptr<HoldingData>& holding : levelData->GetHoldings()) {
        if (std::ssize(holding->GetCompanies()) < GetHoldingLimit())
            candidates.AddItem(*holding);
    }
    for (const std::shared_ptr<CompanyData>& record : levelData->GetSingleCompanies()) {
        const Ref<Company> company = GetCompany(record->GetID());
        if (record->GetID() != companyID && company && company->Unlocked())
            candidates.AddItem(*record);
    }
    return candidates;
}

void Logic::UpdateHolding(int companyID, HoldingIteratorItem item)
{
    const Ref<Company> company = GetCompany(companyID);
    // At most one of holding and partner is set, and the tests on holding below choose the branch.
    const Ref<Holding> holding = item.isHolding ? GetHolding(item.id) : nullptr;
    const Ref<Company> partner = item.isHolding ? nullptr : GetCompany(item.id);
    if (!company || (!holding && !partner))
        return;

    // A copy made before the change. Priced after a join, the company would be among its own
    // partners and the platina cost would be 0.
    const std::vector<Ref<Company>> partners = holding ? holding->GetCompanies() : std::vector{partner};
    const float money = GetUpdateHoldingMoneyCost(*company, partners);
    const int platina = GetUpdateHoldingPlatinaCost(*company, partners);
    if (!HasMoney(money) || !HasPlatina(platina))
        return;

    const auto change = holding ? JoinOrDisband(*this, *company, *holding) : Found(*this, *company, *partner);
    if (!change)
        return;
    AddMoney(-money);
    AddPlatina(static_cast<float>(-platina));
    if (GameplayAnalytics::current)
        GameplayAnalytics::current->HoldingChanged(change->action, companyID, change->members);
}

float Logic::GetUpdateHoldingMoneyCost(const Company& mainCompany, const std::vector<Ref<Company>>& partners) const
{
    float cost = mainCompany.GetHoldingMoneyCost();
    for (const Ref<Company>& partner : partners)
        cost += partner->GetHoldingMoneyCost();
    return cost;
}

int Logic::GetUpdateHoldingPlatinaCost(const Company& mainCompany, const std::vector<Ref<Company>>& partners) const
{
    // The company being among the partners means that its own holding is to be disbanded, which
    // takes no platina.
    if (std::find(partners.begin(), partners.end(), &mainCompany) != partners.end())
        return 0;
    // Doubles with each partner after the first: one partner costs 10, a holding of two costs 20.
    return ToInt(std::ldexp(FoundingPlatina, static_cast<int>(partners.size()) - 1));
}
