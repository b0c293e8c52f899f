/*
 * Carries out trades and upgrades on a company. Logic moves the money, gold and platina, the
 * CompanyData record takes the change, and Report() passes the event on. Several prices are worked
 * out from the record itself, so a paid action settles its payment before it changes the record.
 * Widgets, the building and the level screen may be absent and are refreshed after the record.
 */
#include "simulation/companies/Company.h"

#include "simulation/Logic.h"
#include "simulation/buildings/BuildingView.h"
#include "simulation/holdings/Holding.h"
#include "simulation/ports/GameplayAnalytics.h"
#include "simulation/ports/LevelScreens.h"

namespace {

constexpr int FirstDividendCap = 10;
constexpr int DividendSharesPerIssue = 20;
constexpr int DividendSharesPerBonus = 10;
constexpr float BonusGold = 10;

} // namespace

void Company::BuyVotingShare()
{
    if (HasVotingSharesToBuy())
        TradeVotingShare(1, -GetVotingShareBuyCost());
}

void Company::SellVotingShare()
{
    if (GetVotingShares() > 0)
        TradeVotingShare(-1, GetVotingShareSellCost());
}

// A sale passes a negative amount with a positive moneyChange, a purchase the reverse. The caller
// has already fixed the sum at the price before the trade.
void Company::TradeVotingShare(int amount, float moneyChange)
{
    Logic::instance->AddMoney(moneyChange);
    // Moves the other companies' prices; this company gets its own impulse from AddShare().
    Logic::instance->GlobalChangeIndex(ShareType::Voting, id, amount > 0);
    GetData().AddShare(ShareType::Voting, amount);
    Bounce();
    UpdateCost();
    Report(CompanyEventType::VotingClass);
    if (LevelScreens::current)
        LevelScreens::current->UpdateLevelMissionButton();
}

void Company::BuyDividendShare()
{
    Logic::instance->AddMoney(-GetDividendShareCost());
    GetData().AddShare(ShareType::Dividend, 1);
    Bounce();
    RewardDividendShare();
}

void Company::AddFreeDividendShares(int amount)
{
    // Shares go in one by one so that no bonus is skipped: 5 free shares on top of 8 pass 10 and
    // earn its gold, while a single jump to 13 would miss it.
    for (int added = 0; added < amount; ++added) {
        GetData().AddShare(ShareType::Dividend, 1);
        RewardDividendShare();
    }
    Bounce();
}

// Expects the new share to be counted already, so the 10th, 20th and 30th share each bring the
// bonus.
void Company::RewardDividendShare()
{
    if (GetDividendShares() % DividendSharesPerBonus == 0)
        Logic::instance->AddGold(BonusGold);
    Report(CompanyEventType::DividendClass);
}

// No issues give a cap of 10, one gives 30 and three give 70.
int Company::GetDividendCap(int issues)
{
    return FirstDividendCap + DividendSharesPerIssue * issues;
}

int Company::GetIssueDividendShares() const
{
    return GetMaxDividendShares() + DividendSharesPerIssue;
}

void Company::UpgradeAutoMode(bool free)
{
    const AutoMode before = GetAutoMode();
    if (free) {
        // The free path also grants a dividend share, so Update() has at least one to run the
        // income timer for.
        AddFreeDividendShares(1);
    } else {
        Logic::instance->AddGold(static_cast<float>(-GetAutoGoldCost()));
        Logic::instance->AddMoney(-GetAutoMoneyCost());
    }
    GetData().UpgradeAutoMode();
    Report(CompanyEventType::AutomationCompany);

    const AutoMode mode = GetAutoMode();
    // A company already at Income stays there, and analytics then hears of no upgrade.
    if (mode != before && GameplayAnalytics::current) {
        const char* name = mode == AutoMode::Work ? "work" : "income";
        GameplayAnalytics::current->CompanyUpgrade(id, "automation", name, static_cast<int>(mode), free);
    }
}

void Company::DoIssueVotingShares()
{
    // The record may refuse the issue, so the count before it shows whether one really took place.
    const int before = GetIssueVotingSharesCount();
    Logic::instance->AddPlatina(static_cast<float>(GetIssueVotingSharePlatinaReward()));
    Logic::instance->AddMoney(-GetIssueVotingSharesMoneyCost());
    GetData().DoIssueVotingShares();
    Report(CompanyEventType::EmissionClass);

    const int issues = GetIssueVotingSharesCount();
    if (issues > before && GameplayAnalytics::current)
        GameplayAnalytics::current->CompanySharesIssued(id, issues);
    UpdateCost();
    // The number of issues also picks the building's model from the pack.
    if (building)
        building->UpdateData(pack.Get(issues));
    UpdateWidget();
    if (widget)
        widget->UpdateButtons();
}

void Company::UpgradeParameter(ParameterType type, bool free)
{
    if (!free) {
        Logic::instance->AddPlatina(static_cast<float>(-GetUpgradeParameterPlatinaCost()));
        Logic::instance->AddMoney(-GetUpgradeParameterMoneyCost());
    }
    // False when the company lacks the parameter or has it at its maximum; analytics then gets no
    // entry.
    const bool upgraded = GetData().UpgradeParameter(type);
    Report(CompanyEventType::ParameterClass);
    if (upgraded && GameplayAnalytics::current) {
        const std::string name(LowerCaseNameOf(type));
        GameplayAnalytics::current->CompanyUpgrade(id, "parameter", name, GetParameters()[type].level, free);
    }

    // The widget shows actual levels, so it follows their recalculation.
    if (holding) {
        holding->UpdateCompanies();
    } else {
        UpdateActualData();
        UpdateWidget();
    }
    if (widget)
        widget->UpdateButtons();
    if (LevelScreens::current)
        LevelScreens::current->upgradeParameterEvent.Raise();
}

// Grows with the levels already reached and with the id. For id 1 and a level sum of 4 it is 5 *
// (1.2 - 0.5), or 3.5 voting share prices.
float Company::GetUpgradeParameterMoneyCost() const
{
    const auto levels = static_cast<float>(GetParameters().LevelSum() + 1);
    return GetVotingShareBuyCost() * levels * (1.2f - 1 / static_cast<float>(id + 1));
}

// A larger divisor gives a smaller part: id 1 with divisor 2 yields the company cost / 2.5.
float Company::GetShareOfCompanyCost(float divisor) const
{
    return GetCompanyCost() / (1 / static_cast<float>(id + 1) + divisor);
}

void Company::Report(CompanyEventType type) const
{
    Logic::instance->ProcessCompanyEvent({type, id});
}
