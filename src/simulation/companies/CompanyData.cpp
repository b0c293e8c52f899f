/*
 * Keeps a company's share counts and turns its price history into costs. Each tick takes a
 * multiplier from the trend and puts it at the front of deltas, and the voting price is the base
 * price times that newest value. Trades and issues change the counts and queue impulses in the
 * trend, which reach the price at a later tick.
 */
#include "simulation/companies/CompanyData.h"

#include "simulation/Logic.h"
#include "simulation/wallet/Amounts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int VotingImpulseTurns = 20;
constexpr int DividendImpulseTurns = 100;
constexpr int IssueImpulseTurns = 10;
constexpr float IssueImpulse = 0.5f;

} // namespace

CompanyData::CompanyData(int id, int maxVotingShares, Place place)
    : id(id), maxVotingShares(maxVotingShares), areaID(place.areaID), placeIndex(place.placeIndex)
{
}

void CompanyData::SetupData(
    std::string name, float defaultVotingShareCost, std::shared_ptr<ParameterMap> defaultParameters)
{
    companyName = std::move(name);
    baseVotingShareCost = defaultVotingShareCost;
    // Set before the loop below, so that a generated history already follows this trend.
    trend.SetBaseGlobalTrend(globalTrend);
    // The list is shared with the company's defaults, so a second call must not add the saved
    // upgrades to it again.
    if (!parameters) {
        parameters = std::move(defaultParameters);
        RestoreUpgrades();
    }
    if (deltas.empty()) {
        for (int tick = 0; tick < HistoryLength; ++tick)
            TrendUpdate();
    }
}

void CompanyData::RestoreUpgrades()
{
    // No saved count lifts a level past its maximum, which the design may have lowered since.
    for (CompanyParameter& parameter : *parameters) {
        // With level 2, maximum 4 and 3 saved upgrades, the level rises by 2 to 4. A level already
        // above its maximum stays as it is.
        if (const CompanyParameter* boost = GetBoostedParameter(parameter.type))
            parameter.level += std::min(boost->level, std::max(parameter.maxLevel - parameter.level, 0));
    }
}

const ParameterMap& CompanyData::GetParameters() const
{
    if (!parameters)
        throw MissingReferenceException();
    return *parameters;
}

// Values all shares up to the cap, held or not.
float CompanyData::GetCompanyCost() const
{
    return baseVotingShareCost * static_cast<float>(maxVotingShares) * deltas.at(0);
}

float CompanyData::GetDividendShareIncome() const
{
    // A base cost of 100 gives 0.25 * 25.1, rounded to 6.
    return std::nearbyint(0.25f * std::pow(baseVotingShareCost, 0.7f));
}

float CompanyData::GetDividendShareCost() const
{
    const auto held = static_cast<float>(dividendShares);
    // With an income of 6, 10 shares held and id 2, the cost is 6 * (6.19 + 10 + 1), about 103.
    // The power alone overflows a float from 487 shares on, hence Finite().
    return Finite(GetDividendShareIncome() * (std::pow(1.2f, held) + held + 0.5f * static_cast<float>(id)));
}

float CompanyData::GetCaseProfit() const
{
    float mean = 0;
    for (const float delta : caseDeltas)
        mean += delta / static_cast<float>(caseDeltas.size());
    // The base price cancels out, so multipliers are enough. Shares bought at 1.0 and 1.2 have a
    // mean of 1.1; at 1.32 now, 1.32 * 0.9 / 1.1 - 1 is a gain of 8%. The zero check covers an
    // empty list.
    return mean == 0 ? 0 : deltas.at(0) * sellDelta / mean - 1;
}

void CompanyData::TrendUpdate()
{
    trend.DoTurn();
    AddDelta(trend.GetDeltaPercentValue());
}

void CompanyData::AddDelta(float delta)
{
    deltas.insert(deltas.begin(), delta);
    if (deltas.size() > HistoryLength)
        deltas.resize(HistoryLength);
}

void CompanyData::AddShare(ShareType type, int amount)
{
    if (type == ShareType::Voting) {
        TradeVotingShares(amount);
        return;
    }
    dividendShares += amount;
    AddTrendItem(TrendType::Share, ownIndexValue, DividendImpulseTurns, 0);
}

void CompanyData::TradeVotingShares(int amount)
{
    // With 3 of 5 shares held, amounts from -3 to 2 pass.
    if (amount < -votingShares || amount > maxVotingShares - votingShares)
        return;
    const bool buying = amount > 0;
    // Recorded at the price before the trade, since the impulse below leaves deltas alone until
    // the next tick.
    votingShareLastTradeCost = buying ? GetVotingShareBuyCost() : GetVotingShareSellCost();
    AddTrendItem(TrendType::Share, buying ? ownIndexValue : -ownIndexValue, VotingImpulseTurns, 0);
    votingShares += amount;
    // Each bought share stores the current multiplier, and a sale drops the oldest ones first. The
    // minimum keeps the erase inside a list shorter than the sale.
    if (buying)
        caseDeltas.insert(caseDeltas.end(), amount, deltas.at(0));
    else
        caseDeltas.erase(caseDeltas.begin(), caseDeltas.begin() + std::min<long>(-amount, std::ssize(caseDeltas)));
}

void CompanyData::AddTrendItem(TrendType type, float maxValue, int duration, int delayAfter)
{
    // Without a Logic instance no tutorial can be running, so the impulse is added.
    if (!Logic::instance || !Logic::instance->IsTutorialActive())
        trend.Add(type, maxValue, duration, delayAfter);
}

// Dividend trades elsewhere raise this price whatever toBuy says; voting trades push it up or
// down. A value of 0.05 with stability 2 becomes 0.025.
void CompanyData::ChangeIndexByOtherCompanies(ShareType type, bool toBuy, float value)
{
    if (type == ShareType::Dividend)
        AddTrendItem(TrendType::Share, value / stability, DividendImpulseTurns, 0);
    else
        AddTrendItem(TrendType::Share, (toBuy ? value : -value) / stability, VotingImpulseTurns, 0);
    TrendUpdate();
}

void CompanyData::DoIssueVotingShares()
{
    if (votingShares != maxVotingShares || !CanDoIssueVotingShares())
        return;
    // Doubling takes a cap of 5 to 10, 20 and 40 over the three issues.
    maxVotingShares = GetIssueVotingShares();
    ++issueVotingShareCount;
    AddTrendItem(TrendType::IssueVotingShare, IssueImpulse, IssueImpulseTurns, 0);
}

bool CompanyData::UpgradeParameter(ParameterType type)
{
    CompanyParameter* parameter = parameters ? parameters->Find(type) : nullptr;
    if (!parameter || parameter->level >= parameter->maxLevel)
        return false;
    if (!GetBoostedParameter(type))
        boostedParameters.push_back({.type = type});
    ++parameter->level;
    // Looked up afresh because push_back may have moved the entries. The live level and the saved
    // count must rise together, or the upgrade would be lost on loading.
    ++GetBoostedParameter(type)->level;
    ++parameterUpgradeCount;
    return true;
}

CompanyParameter* CompanyData::GetBoostedParameter(ParameterType type)
{
    const auto found = std::ranges::find(boostedParameters, type, &CompanyParameter::type);
    return found == boostedParameters.end() ? nullptr : &*found;
}
