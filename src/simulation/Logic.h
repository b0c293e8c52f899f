#pragma once

#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/scene/Template.h"
#include "simulation/GameplayReadinessStateMachine.h"
#include "simulation/areas/Area.h"
#include "simulation/holdings/HoldingIterator.h"
#include "simulation/records/LevelData.h"
#include "simulation/tasks/Tasker.h"
#include "simulation/wallet/WalletData.h"

class Holding;
class IngotsFactory;
class TutorialGates;
struct MyPurchase;
enum class CompanySize;

/// The level controller: it loads and saves the level, runs the economy tick and keeps the wallet.
/// Operations that cost something charge the wallet and trust their caller to have tested the funds.
/// Whatever reads a record throws until the level is loaded.
class Logic : public Component {
public:
    /// Empty between levels.
    static inline Ref<Logic> instance;

    int levelNumber = 0;
    /// The money that the level mission asks for.
    float missionCost = 0;
    /// In unlock order. An area's index is its id.
    std::vector<Ref<Area>> areas;
    Template<Holding> holdingPrefab;
    /// The length of the economy tick, in seconds.
    float trendTimerMax = 2;
    bool spawnEvents = true;
    /// Either may be empty.
    Ref<IngotsFactory> ingotsFactory;
    Ref<TutorialGates> tutorial;

    /// Both are absent until the level is loaded.
    std::optional<LevelData> levelData;
    std::optional<WalletData> walletData;
    /// Every company, locked or not, by area and then by slot.
    std::vector<Ref<Company>> companies;
    std::vector<Ref<Holding>> holdings;
    /// Seconds towards the next tick.
    float trendTimer = 0;
    /// The tick and the income timers run only while this is set.
    bool playState = true;
    std::optional<Tasker> tasker;

    // Raised after every change, even one of 0. A listener that throws is logged and stops nothing.
    Event<> ChangeMoneyEvent;
    Event<> ChangeGoldEvent;
    Event<> ChangePlatinaEvent;
    /// Gets each gain of money.
    Event<float> tutorialAddMoney;

    Event<Area&> ExpandAreaEvent;
    /// Raised at the end of every economy tick.
    Event<> TickEvent;

    /// Sets the level up over the next frames. With n areas it is ready n + 3 frames later.
    void InitLevel();
    bool IsReady() const { return gameplayReadiness.IsReady(); }
    /// Succeeds once, when every company has its record; a level that is still loading logs why it is not ready.
    bool TryMarkGameplayReady();
    /// One economy tick, now. Does nothing until the level is loaded.
    void Tick();

    /// A damaged record or entry is set aside and starts fresh; the rest loads.
    void LoadProgress();
    /// Writes the level and the wallet, and flushes them together with every other pending write, all or none.
    /// Cheap enough to call on any player action. A storage failure is logged, not thrown.
    void SaveProgress();

    const std::vector<Ref<Company>>& GetCompanies() const { return companies; }
    /// Those that exist and have their record.
    std::vector<Company*> GetLoadedCompanies() const;
    /// The total of a count over those, locked or not.
    int SumOverCompanies(int (Company::*count)() const) const;
    const std::vector<float>& GetHistoryBalance() const { return levelData.value().GetHistoryBalance(); }
    const std::vector<float>& GetHistoryShares() const { return levelData.value().GetHistoryShares(); }
    float GetLevelMissionCost() const { return missionCost; }
    int GetLevelMissionSharesCount() const { return 20 * static_cast<int>(companies.size()); }
    /// A whole number in [min, max], the lower ones likelier.
    static int GetRandomLinearValue(int min, int max);

    // The tutorial's gates. While it is active, prices hold still and nothing is offered.
    bool IsTutorialActive() const;
    bool CanShowDynamicAdOffers() const;
    /// Despite their names, true when the company window may enable the button.
    bool CantBuyVotingShares() const;
    bool CantSellVotingShares() const;

    // The wallet. A negative value spends. A change is skipped with a warning before the wallet is loaded, and when
    // the value is not finite. Gold and platina are truncated.
    void AddMoney(float value);
    void AddGold(float value);
    void AddPlatina(float value);
    void AddTotalMoneyIncome(float value);
    bool HasMoney(float value) const { return value <= GetMoney(); }
    bool HasGold(int value) const { return GetGold() >= value; }
    bool HasPlatina(int value) const { return GetPlatina() >= value; }
    float GetMoney() const { return walletData.value().GetMoney(); }
    int GetGold() const { return walletData.value().GetGold(); }
    int GetPlatina() const { return walletData.value().GetPlatina(); }
    bool IsWalletReady(std::string_view currencyName) const;
    /// Pays a store purchase once and stores the wallet at once. True when the purchase is safely credited, now
    /// (`rewardApplied`) or earlier. After false nothing has changed, and it can be tried again.
    bool TryApplyPurchaseReward(const MyPurchase* purchase, const std::string& fingerprint, bool& rewardApplied);

    /// Doubles all income for five minutes from now.
    void SetIncomeMultiplyerEndTime();
    DateTime GetIncomeMultiplyerEndTime() const { return incomeMultiplyerEndTime; }
    bool IsIncomeMultiplierActive() const { return incomeMultiplyerEndTime > DateTime::Now(); }
    float GetIncomeMultiplier() const { return IsIncomeMultiplierActive() ? 2 : 1; }
    float GetTotalPlayerIncomePerTick() const;

    // Companies. A lookup that finds nothing gives an empty Ref.
    void SetupCompany(Company& company, std::shared_ptr<CompanyData> companyData);
    void CreateCompany(Company& company);
    void RemoveCompany(Company& company);
    Ref<Company> GetCompany(int id) const;
    /// The neighbour among the companies of the unlocked areas, wrapping round.
    int GetIteratorCompanyID(int currentCompanyID, CompanyIterator direction) const;
    bool IsCompanyUnlockedByArea(const Company& company) const;
    int GetTotalIssueVotingSharesCount() const;
    /// The voting shares held in all companies, which the level mission counts.
    int GetTotalVotingShares() const;
    /// Passes a trade's price impulse on to every other company.
    void GlobalChangeIndex(ShareType type, int byCompanyID, bool toBuy);
    static int CompanySizeToNumber(CompanySize size);

    // Areas and their startups.
    Ref<Area> GetAreaByID(int areaID) const;
    /// The area before it is unlocked.
    bool CanUnlockArea(int areaID) const;
    void UnlockArea(int areaID);
    void ShowArea(int areaID) const;
    std::shared_ptr<StartupCompanyData> CreateStartupCompany(const Area& area);
    void SetupStartupCompany(const Area& area, std::shared_ptr<StartupCompanyData> record);

    // Holdings.
    void AddHolding(const std::shared_ptr<HoldingData>& holdingData);
    Holding& CreateHoldingController() const;
    void RemoveHolding(Holding& holding);
    Ref<Holding> GetHolding(int id) const;
    bool IsCompanyHolding(int companyID, int holdingID) const;
    /// -1 for a company in no holding.
    int GetCompanyHoldingID(int companyID) const;
    int GetHoldingLimit() const { return HoldingData::MaxCompanies; }
    HoldingIterator GetHoldingIterator(int companyID) const;
    /// Founds a holding with a company, joins a holding, or disbands the company's own. Unlike other actions it
    /// does nothing when the funds fall short or the holding is full.
    void UpdateHolding(int companyID, HoldingIteratorItem item);
    float GetUpdateHoldingMoneyCost(const Company& mainCompany, const std::vector<Ref<Company>>& partners) const;
    int GetUpdateHoldingPlatinaCost(const Company& mainCompany, const std::vector<Ref<Company>>& partners) const;

    // Tasks.
    void AddGameTask(bool mandatory);
    GameTask& GetGameTask() { return levelData.value().GetGameTask(); }
    void ProcessCompanyEvent(CompanyEvent companyEvent);
    /// Pays an active task, complete or not, and ends it.
    void FinishTask();
    static std::string GetAnalyticsRewardType(Curr currency);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Routine Initialise();
    void SetupArea(int areaID);
    void OfferWelcome(bool tutorialWasComplete);
    void UpdateCompanies();
    void TrySpawnEvent(int unlockedCount);
    void SaveOnLeaving();

    void RestoreLevel();
    void StartNewLevel();
    void CompleteArea(const Area& area);
    void LoadIncomeBoost();

    bool AcceptsChange(std::string_view currencyName, float value) const;
    void AnnounceMoney(float value);
    void AnnounceGold(bool gained);
    void AnnouncePlatina(bool gained);
    bool TryStoreWallet(const WalletData& before);

    int saveCounter = 0;
    std::string saveKeyGameData;
    /// The candidates for a random event.
    std::vector<Company*> tempCompanies;
    DateTime incomeMultiplyerEndTime = DateTime::Min();
    GameplayReadinessStateMachine gameplayReadiness;
};
