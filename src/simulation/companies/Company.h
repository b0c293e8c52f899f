#pragma once

#include "base/Event.h"
#include "engine/math/Math.h"
#include "engine/resources/Sprite.h"
#include "simulation/buildings/BuildingPack.h"
#include "simulation/buildings/DetailCameraProfile.h"
#include "simulation/companies/CompanyData.h"
#include "simulation/companies/CompanyEvent.h"

class BuildingView;
class CompanyView;
class Holding;

/// One company of the city: its income timer and everything the player can do with it.
/// Actions charge the wallet and test neither funds nor the dividend cap; whoever offers them does.
/// Whatever reads the record throws until SetData() has run.
class Company : public Component {
public:
    /// Unique within the level. Prices rise steeply with it.
    int id = 0;
    std::string companyName;
    Sprite logo;
    /// Upgrades raise these levels in place, so companies never share a list.
    std::shared_ptr<ParameterMap> defaultParameters = std::make_shared<ParameterMap>();
    Ref<BuildingView> building;
    BuildingPack pack;
    /// By number of share issues.
    std::vector<DetailCameraProfile> detailCameraProfiles;

    /// Raised after each price change.
    Event<> UpdateCostEvent;
    /// Raised when an income period completes.
    Event<> IncomeEvent;

    /// Binds the record, which must be set up, and shows the building. The widget may be empty.
    void SetData(std::shared_ptr<CompanyData> data, Ref<CompanyView> view);
    bool IsDataEmpty() const { return !companyData; }
    CompanyData& GetData() const;
    void SetPlace(Place value) { place = value; }
    Place GetPlace() const { return place; }
    int GetQuarterIndex() const { return GetData().GetAreaID(); }
    int GetPlaceIndex() const { return GetData().GetPlaceIndex(); }
    /// A company never locks again, so the argument is ignored.
    void Unlock(bool unlock);
    bool Unlocked() const { return unlocked; }
    void SetBuilding(int stage);
    void DestroyAll();

    // Income. What waits to be collected is not saved.
    void CollectIncome(bool autoCollect = false);
    void BoostIncomeTimer();
    /// Brings the running period to 80 percent, unless income is waiting.
    void SetTutorialIncomeTimer();
    bool HasIncome() const { return incomeAccumulation > 0; }
    float GetIncomeAccumulation() const { return incomeAccumulation; }
    /// 0 without dividend shares; 1 while the timer waits for a collection.
    float GetFillProgress() const;
    /// The period in seconds, before and after the speed parameters.
    float GetIncomeTimer() const;
    float GetFinalIncomeTimer() const;
    /// What one dividend share pays a period, before and after the income parameters.
    float GetBaseDividendShareIncome() const { return GetData().GetDividendShareIncome(); }
    float GetTotalDividendShareIncome() const;
    /// The sum of level / maximum over the actual parameters of that class.
    float GetParameterValue(ParameterClass pClass) const;
    /// What the held dividend shares pay a period, the income boost included.
    float GetPlayerIncomeValue() const;
    float GetPlayerIncomePerSecond() const { return GetPlayerIncomeValue() / actualEqShareIncomeTimerMax; }

    // Trades. Every tenth dividend share pays gold.
    void BuyVotingShare();
    void SellVotingShare();
    void BuyDividendShare();
    void AddFreeDividendShares(int amount);
    bool HasVotingSharesToBuy() const { return GetVotingShares() < GetMaxVotingShares(); }
    bool HasDividendSharesToBuy(int amount = 1) const { return amount <= GetMaxDividendShares() - GetDividendShares(); }
    int GetMaxDividendShares() const { return GetDividendCap(GetIssueVotingSharesCount()); }
    static int GetDividendCap(int issues);
    int GetControllingStakeAmount() const { return (GetMaxVotingShares() + 1) / 2; }
    bool HasControllingStake() const { return GetVotingShares() >= GetControllingStakeAmount(); }
    float GetVotingShareBuyCost() const { return GetData().GetVotingShareBuyCost(); }
    float GetVotingShareSellCost() const { return GetData().GetVotingShareSellCost(); }
    float GetVotingShareLastTradeCost() const { return GetData().GetVotingShareLastTradeCost(); }
    float GetBaseVotingShareCost() const { return GetData().GetBaseVotingShareCost(); }
    float GetDividendShareCost() const { return GetData().GetDividendShareCost(); }
    float GetCompanyCost() const { return GetData().GetCompanyCost(); }
    float GetCase() const { return GetData().GetCase(); }
    /// In percent.
    float GetCaseProfit() const { return GetData().GetCaseProfit() * 100; }
    /// A fraction, despite its name.
    float GetDiffVotingShareCostPercent() const { return GetData().GetDiffVotingShareCostPercent(); }
    /// Price multipliers, newest first: from 2 to 200 of them.
    const std::vector<float>& GetDeltas() const { return GetData().GetDeltas(); }
    int GetVotingShares() const { return GetData().GetVotingShares(); }
    int GetMaxVotingShares() const { return GetData().GetMaxVotingShares(); }
    int GetDividendShares() const { return GetData().GetDividendShares(); }

    // Automation. A free upgrade also gives a dividend share.
    void UpgradeAutoMode(bool free);
    AutoMode GetAutoMode() const { return GetData().GetAutoMode(); }
    int GetAutoGoldCost() const { return GetAutoMode() == AutoMode::Empty ? 10 : 20; }
    float GetAutoMoneyCost() const { return GetShareOfCompanyCost(3); }

    // Share issues. Each doubles the voting cap, raises the dividend cap and replaces the building.
    void DoIssueVotingShares();
    bool CanDoIssueVotingShares() const { return GetData().CanDoIssueVotingShares(); }
    int GetIssueVotingSharesCount() const { return GetData().GetIssueVotingShareCount(); }
    /// The caps after the next issue.
    int GetIssueVotingShares() const { return GetData().GetIssueVotingShares(); }
    int GetIssueDividendShares() const;
    int GetIssueVotingSharePlatinaReward() const { return 10; }
    float GetIssueVotingSharesMoneyCost() const { return GetShareOfCompanyCost(1.2f); }

    // Parameters. Actual levels are the company's own, raised by its holding.
    void UpgradeParameter(ParameterType type, bool free);
    float GetUpgradeParameterMoneyCost() const;
    int GetUpgradeParameterPlatinaCost() const { return 10 * GetParameterUpgradeCount() + 10; }
    int GetParameterUpgradeCount() const { return GetData().GetParameterUpgradeCount(); }
    /// How many upgrades its own parameters have left.
    int GetFreeLevels() const { return GetParameters().FreeLevels(); }
    bool HasParameterForUpdate() const { return GetFreeLevels() > 0; }
    const ParameterMap& GetParameters() const { return GetData().GetParameters(); }
    const ParameterMap& GetActualParameters() const { return actualParameters; }
    /// Level 0 of 0 for a type that the company lacks.
    CompanyParameter GetActualParameter(ParameterType type) const;
    const ParameterMap& GetDefaultCompanyParameters() const { return *defaultParameters; }
    void CalculateActualParameters();
    void UpdateActualData();

    // The holding.
    void SetHolding(Ref<Holding> value) { holding = std::move(value); }
    Ref<Holding> GetHolding() const { return holding; }
    void UpdateHolding();
    /// This company's part of the price of a change to a holding.
    float GetHoldingMoneyCost() const { return GetShareOfCompanyCost(5); }

    // The price and its events.
    void TrendUpdate();
    void ChangeIndex(ShareType type, bool toBuy, float value);
    void UpdateCost();
    void AddEvent();
    void AddEvent(bool raise, float maxValue, int duration) { GetData().AddEvent(raise, maxValue, duration); }
    void ClearTrend() { GetData().ClearTrend(); }
    bool HasEvent() const { return GetData().HasEvent(); }
    bool HasEventInAction() const { return GetData().HasEventInAction(); }
    /// From -3 to 3.
    int GetEventDirection() const { return GetData().GetEventDirection(); }
    bool IsEventRising() const { return GetData().trend.IsEventRising(); }
    int GetEventDescriptionId() const { return GetData().GetEventDescriptionID(); }
    int GetOrderByEvent() const { return GetData().GetEventTurn(); }

    // Presentation.
    int GetID() const { return id; }
    const std::string& GetCompanyName() const { return companyName; }
    const Sprite& GetCompanyLogo() const { return logo; }
    Ref<CompanyView> GetWidget() const { return widget; }
    GameObject& GetBuildingGO() const;
    Vec3 GetDetailCameraPos() const;
    /// The enabled profile of that stage, or else one with only the pack's yaw.
    DetailCameraProfile GetDetailCameraProfile(int stage) const;
    void ShowCompanyWindow() const;
    void UpdateWidget();

protected:
    void Update() override;

private:
    void CompleteIncomePeriod();
    void TradeVotingShare(int amount, float moneyChange);
    /// The gold of every tenth share, and the report to the tasks.
    void RewardDividendShare();
    void Report(CompanyEventType type) const;
    void Bounce() const;
    float GetShareOfCompanyCost(float divisor) const;

    Place place;
    std::shared_ptr<CompanyData> companyData;
    Ref<CompanyView> widget;
    Ref<Holding> holding;
    float incomeTimer = 0;
    float incomeAccumulation = 0;
    ParameterMap actualParameters;
    bool unlocked = false;
    float actualEqShareIncomeTimerMax = 1;
    float actualEqShareIncomeValue = 0;
};
