/*
 * Replaces the game's screens, widgets, analytics, ads and tutorial with classes that record what
 * they are told, so that a test can read it back. On Awake, Onlookers makes itself the current
 * LevelScreens, GameplayAnalytics and RewardedAds, and most calls to those ports then go through
 * Note into a diary that the test owns. The widgets it creates are children of its own object and
 * keep their latest values in plain fields instead of in the diary.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/GameplayAnalytics.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/ports/RewardedAds.h"
#include "simulation/ports/TutorialGates.h"

#include <fmt/format.h>

/// Stands in for every kind of world widget, and keeps what it was last told.
struct FakeWidget : Component, CompanyView, StartupCompanyView, UnlockAreaView, IngotsFactoryView {
    Color holdingColor = Transparent;
    std::vector<std::string> gauges;
    bool showsIncomeButton = false;
    // Four calls write this number: both SetIncome overloads, the SetData that takes a money cost,
    // and SetCount. The latest call wins.
    float amount = 0;
    bool showsReward = false;
    // Kept but not run here. A test clicks the widget by calling it, and it is empty until
    // SetClickHandler has been called.
    Callback<> click;

    void SetData(Company&) override {}
    void SetHolding(Color color) override { holdingColor = color; }
    void SetIncome(float, float accumulation, bool show) override
    {
        amount = accumulation;
        showsIncomeButton = show;
    }
    void ClearParameterWidgets() override { gauges.clear(); }
    // Adds one line for a gauge in the order level, holding level, maximum, such as "production
    // 2/5/5". Lines pile up in call order until ClearParameterWidgets empties the list.
    void AddParameterWidget(ParameterType type, int level, int holdingLevel, int maxLevel) override
    {
        gauges.push_back(fmt::format("{} {}/{}/{}", LowerCaseNameOf(type), level, holdingLevel, maxLevel));
    }
    void UpdateLabels() override {}
    void UpdateButtons() override {}
    void SetData(StartupCompany&) override {}
    void SetIncome(float value) override { amount = value; }
    void SetData(int, GameObject&, float moneyCost, int) override { amount = moneyCost; }
    void Init(GameObject&) override {}
    void UpdateValues(float, float) override {}
    void ShowRewardMarker(bool show) override { showsReward = show; }
    void SetCount(int count) override { amount = static_cast<float>(count); }
    void SetClickHandler(Callback<> handler) override { click = std::move(handler); }

    bool IsShown() const { return GetObject().IsActiveSelf(); }
};

/// Stands in for the screens, the analytics and the ads, and writes each call into a diary.
class Onlookers : public Component, public LevelScreens, public GameplayAnalytics, public RewardedAds {
public:
    // Holds a reference, so the diary has to outlive this component, including the entries written
    // while the level is torn down.
    explicit Onlookers(std::vector<std::string>& diary) : diary(diary) {}

    // The reward of the latest ad. Nothing here calls it, so the test decides whether and when the
    // player has earned it.
    Callback<> adReward;

    /// Widgets are named after their kind; the first of each can be found by that name.
    FakeWidget& Widget(std::string_view name) const { return *GetObject().FindChild(name)->Get<FakeWidget>(); }

    Ref<CompanyView> CreateCompanyWidget() override { return Create("Company"); }
    Ref<StartupCompanyView> CreateStartupCompanyWidget() override { return Create("Startup"); }
    // Areas are numbered from 0 in order of creation, so each can be found by its own name, while
    // widgets of the other kinds share one name.
    Ref<UnlockAreaView> CreateUnlockAreaWidget() override { return Create("Area" + std::to_string(areas++)); }
    Ref<IngotsFactoryView> CreateIngotsFactoryWidget() override { return Create("Factory"); }
    Color GetNextHoldingColor() override { return White; }
    void UpdateLevelMissionButton() override {}

    void Init() override { Note("Init"); }
    void ShowCompanyWindow(int id, CompanyIterator) override { Note("CompanyWindow", id); }
    void ShowIngotsFactoryPopup() override { Note("FactoryPopup"); }
    void ShowDailyBonus() override { Note("DailyBonus"); }
    void ShowOfflineIncome() override { Note("OfflineIncome"); }
    void SaveTimerOnPause() override { Note("SaveTimer"); }
    void ShowWarningPopup(WarningType type) override { Note("Warning", static_cast<int>(type)); }
    // Drops the text, so both overloads leave the same entry, such as "Warning 17".
    void ShowWarningPopup(WarningType type, const std::string&) override { ShowWarningPopup(type); }
    void ShowFlyObject(FlyType type) override
    {
        // The numeric value of the type is the index, so the names must keep the order of FlyType;
        // a fourth value would read past the end.
        Note("Fly", std::array{"money", "gold", "platina"}[static_cast<int>(type)]);
    }
    void ShowCompanyNewEventButton(Company* company, bool) override { Note("NewEvent", company->GetID()); }
    void ShowGameTaskButton() override { Note("TaskButton"); }
    void MarkGameTaskButton() override { Note("TaskDone"); }
    void SetupView(int area, Vec3) override { Note("View", area); }
    void SetCameraFocus(GameObject& center) override { Note("Focus", center.GetName()); }

    void LevelOpen(int level) override { Note("LevelOpen", level); }
    void UserStatus() override { Note("UserStatus"); }
    void AreaUnlocked(int area) override { Note("AreaUnlocked", area); }
    void HoldingChanged(const std::string& action, int id, int count) override { Note("Holding", action, id, count); }
    void Quest(const std::string& type, const std::string& status, const std::string& id, const std::string& rewardType,
        std::optional<float> amount) override
    {
        // value() throws when the amount is empty, so a quest has to be reported with an amount.
        Note("Quest", type, status, id, rewardType, amount.value());
    }
    void CompanyUpgrade(int id, const std::string& type, const std::string& upgrade, int level, bool free) override
    {
        Note("Upgrade", id, type, upgrade, level, free);
    }
    void CompanySharesIssued(int id, int count) override { Note("Issued", id, count); }
    void StartupItemPurchased(const std::string& id, int count, bool free) override { Note("Item", id, count, free); }

    void HandleLevelReady(bool tutorialComplete) override { Note("LevelReady", tutorialComplete); }
    void ShowRewardedAd(const std::string& placement, Callback<> reward) override
    {
        Note("Ad", placement);
        adReward = std::move(reward);
    }

protected:
    // The ports must point here before the level first calls them. A later Onlookers takes over
    // from an earlier one.
    void Awake() override
    {
        LevelScreens::current = *this;
        GameplayAnalytics::current = *this;
        RewardedAds::current = *this;
    }

private:
    FakeWidget& Create(std::string name) { return GetObject().AddChild(std::move(name)).Add<FakeWidget>(); }

    // Formats each word to text on its own, as the vector needs a single type, then joins them
    // with spaces: Note("Item", "x", 2, true) becomes "Item x 2 true".
    template <class... Words>
    void Note(const Words&... words)
    {
        diary.push_back(fmt::format("{}", fmt::join(std::vector{fmt::format("{}", words)...}, " ")));
    }

    std::vector<std::string>& diary;
    int areas = 0;
};

/// A tutorial that never ends, and lets the player buy voting shares but not sell them.
struct EndlessTutorial : Component, TutorialGates {
    void Init() override {}
    bool InProgress() const override { return true; }
    bool CanShowDynamicAdOffers() const override { return false; }
    bool CanBuyVotingShares() const override { return true; }
    bool CanSellVotingShares() const override { return false; }
};
