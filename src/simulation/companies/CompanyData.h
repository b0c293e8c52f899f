#pragma once

#include "simulation/areas/Place.h"
#include "simulation/companies/CompanyEnums.h"
#include "simulation/parameters/ParameterMap.h"
#include "simulation/trend/Trend.h"

#include <memory>
#include <string>

/// The saved record of one company, and the formulas that make prices of it. Prices need SetupData() first.
struct CompanyData {
    static constexpr int InitialVotingShares = 5;
    static constexpr int MaxIssues = 3;
    static constexpr int HistoryLength = 200;
    /// The sell price as a fraction of the buy price.
    static constexpr float sellDelta = 0.9f;

    int id = 0;
    /// The company's design-time list itself, which SetupData() raises by the saved upgrades.
    std::shared_ptr<ParameterMap> parameters;
    /// How many upgrades were bought for each type.
    std::vector<CompanyParameter> boostedParameters;
    int votingShares = 0;
    int maxVotingShares = 0;
    float votingShareLastTradeCost = 0;
    int dividendShares = 0;
    int areaID = 0;
    int placeIndex = 0;
    /// The price multipliers, newest first. A record that is set up has at least two.
    std::vector<float> deltas;
    /// The multiplier at which each held voting share was bought, oldest first.
    std::vector<float> caseDeltas;
    std::string companyName;
    float baseVotingShareCost = 0;
    AutoMode autoMode = AutoMode::Empty;
    /// The price impulse of a trade in this company, on itself and on every other.
    float ownIndexValue = 0.1f;
    float othersIndexValue = 0.05f;
    /// Divides the impulses that come from other companies.
    float stability = 1;
    float globalTrend = 0.003f;
    int parameterUpgradeCount = 0;
    int issueVotingShareCount = 0;
    Trend trend;

    CompanyData() = default;
    CompanyData(int id, int maxVotingShares, Place place);

    /// Completes a new or loaded record. One without a history gets a full one.
    void SetupData(std::string name, float defaultVotingShareCost, std::shared_ptr<ParameterMap> defaultParameters);

    float GetVotingShareBuyCost() const { return baseVotingShareCost * deltas.at(0); }
    float GetVotingShareSellCost() const { return GetVotingShareBuyCost() * sellDelta; }
    float GetCompanyCost() const;
    /// A whole number.
    float GetDividendShareIncome() const;
    float GetDividendShareCost() const;
    /// What the held voting shares are worth.
    float GetCase() const { return GetVotingShareBuyCost() * static_cast<float>(votingShares); }
    /// What selling them would gain on their purchase, as a fraction; 0 with none.
    float GetCaseProfit() const;
    /// The last price change, as a fraction.
    float GetDiffVotingShareCostPercent() const { return (deltas.at(0) - deltas.at(1)) / deltas.at(1); }
    bool IsRaise() const { return deltas.at(0) >= deltas.at(1); }

    /// One price tick.
    void TrendUpdate();
    void AddDelta(float delta);
    /// A voting trade beyond the cap or below none does nothing. Dividend shares have no cap here.
    void AddShare(ShareType type, int amount);
    /// Does nothing while the tutorial runs.
    void AddTrendItem(TrendType type, float maxValue, int duration, int delayAfter);
    /// The impulse of a trade in another company, and an extra price tick that shows it.
    void ChangeIndexByOtherCompanies(ShareType type, bool toBuy, float value);

    /// The voting cap after the next issue.
    int GetIssueVotingShares() const { return maxVotingShares * 2; }
    bool CanDoIssueVotingShares() const { return issueVotingShareCount < MaxIssues; }
    /// Does nothing unless every voting share is held and an issue is left.
    void DoIssueVotingShares();
    /// False, with nothing changed, for a parameter that the company lacks or has at its maximum.
    bool UpgradeParameter(ParameterType type);
    CompanyParameter* GetBoostedParameter(ParameterType type);
    void UpgradeAutoMode() { autoMode = autoMode == AutoMode::Empty ? AutoMode::Work : AutoMode::Income; }

    void ClearTrend() { trend.Clear(); }
    void AddEvent() { trend.AddEvent(); }
    void AddEvent(bool raise, float maxValue, int duration) { trend.AddEvent(raise, maxValue, duration); }
    bool HasEvent() const { return trend.HasEvent(); }
    bool HasEventInAction() const { return trend.HasEventInAction(); }
    int GetEventDirection() const { return trend.GetEventDurationIndex(); }
    /// Sorts the newest event first, and companies without one last.
    int GetEventTurn() const { return HasEvent() ? trend.eventItem.turn : id + 2000; }
    int GetEventDescriptionID() const { return trend.GetEventDescriptionID(); }

    int GetID() const { return id; }
    int GetAreaID() const { return areaID; }
    int GetPlaceIndex() const { return placeIndex; }
    const std::string& GetCompanyName() const { return companyName; }
    float GetBaseVotingShareCost() const { return baseVotingShareCost; }
    int GetVotingShares() const { return votingShares; }
    int GetMaxVotingShares() const { return maxVotingShares; }
    int GetDividendShares() const { return dividendShares; }
    float GetVotingShareLastTradeCost() const { return votingShareLastTradeCost; }
    const ParameterMap& GetParameters() const;
    const std::vector<float>& GetDeltas() const { return deltas; }
    AutoMode GetAutoMode() const { return autoMode; }
    float GetOthersIndexValue() const { return othersIndexValue; }
    int GetParameterUpgradeCount() const { return parameterUpgradeCount; }
    int GetIssueVotingShareCount() const { return issueVotingShareCount; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("id", id);
        visit("boostedParameters", boostedParameters);
        visit("votingShares", votingShares);
        visit("maxVotingShares", maxVotingShares);
        visit("votingShareLastTradeCost", votingShareLastTradeCost);
        visit("dividendShares", dividendShares);
        visit("areaID", areaID);
        visit("placeIndex", placeIndex);
        visit("deltas", deltas);
        visit("caseDeltas", caseDeltas);
        visit("autoMode", autoMode);
        visit("ownIndexValue", ownIndexValue);
        visit("othersIndexValue", othersIndexValue);
        visit("stability", stability);
        visit("globalTrend", globalTrend);
        visit("parameterUpgradeCount", parameterUpgradeCount);
        visit("issueVotingShareCount", issueVotingShareCount);
        visit("trend", trend);
    }

private:
    void RestoreUpgrades();
    void TradeVotingShares(int amount);
};
