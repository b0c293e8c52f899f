#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Template.h"
#include "simulation/holdings/HoldingIterator.h"
#include "simulation/parameters/CompanyParameter.h"
#include "simulation/ports/LevelScreens.h"

class AdsPopup;
class AutoModePopup;
class BoostParameterPopup;
class CameraController;
class CameraPanner;
class CompaniesTableWindow;
class CompanyNewEventButton;
class CompanyNewEventPopup;
class CompanyWidget;
class CompanyWindow;
class ConfirmPopup;
class DailyBonusPopup;
class DividendSharesInfoPopup;
class DoIssueVotingSharesPopup;
class FlyObject;
class GUIClosableObject;
class HeaderPanelController;
class HelpPopup;
class HoldingTreeWindow;
class IngotsFactoryPopup;
class IngotsFactoryWidget;
class LevelMissionButton;
class LevelMissionPopup;
class OfflineIncomePopup;
class PlayStateButton;
class PurchasePopup;
class RateGamePopup;
class SettingsPopup;
class StartupCompany;
class StartupCompanyWidget;
class StartupPopup;
class TaskButton;
class TaskPopup;
class UnlockAreaWidget;
class WarningPopup;

/// The one way to a level's screens. They are objects of the scene, which it shows and hides but never destroys.
class GUIManager : public Component, public LevelScreens {
public:
    static inline Ref<GUIManager> instance;

    Ref<HeaderPanelController> _headerPanel;
    Ref<CompanyWindow> companyWindow;
    Ref<CompaniesTableWindow> companiesTableWindow;
    Ref<CameraController> cameraController;
    Ref<CameraPanner> cameraPanner;
    Ref<GameObject> widgetsParent;
    Template<CompanyWidget> widgetPrefab;
    Template<StartupCompanyWidget> startupCompanyWidget;
    Template<UnlockAreaWidget> unlockAreaWidgetPrefab;
    Template<IngotsFactoryWidget> ingotsFactoryWidgetPrefab;
    Ref<PlayStateButton> playStateButton;
    Ref<HoldingTreeWindow> holdingTreeWindow;
    Ref<CompanyNewEventPopup> companyNewEventPopup;
    Ref<IngotsFactoryPopup> ingotsFactoryPopup;
    Ref<AutoModePopup> autoModePopup;
    Ref<DoIssueVotingSharesPopup> doIssueVotingSharesPopup;
    Ref<DividendSharesInfoPopup> dividendSharesInfoPopup;
    Ref<BoostParameterPopup> boostParameterPopup;
    Ref<StartupPopup> startupPopup;
    Ref<CompanyNewEventButton> companyNewEventButton;
    Ref<WarningPopup> warningPopup;
    Ref<RateGamePopup> rateGamePopup;
    Ref<HelpPopup> helpPopup;
    Ref<PurchasePopup> purchasePopup;
    Ref<ConfirmPopup> confirmPopup;
    Ref<SettingsPopup> settingsPopup;
    Ref<DailyBonusPopup> dailyBonusPopup;
    Ref<OfflineIncomePopup> offlineIncomePopup;
    Ref<LevelMissionPopup> levelMissionPopup;
    Ref<TaskPopup> taskPopup;
    Ref<LevelMissionButton> levelMissionButton;
    Ref<TaskButton> taskButton;
    Template<FlyObject> flyObjectPrefab;
    Ref<GameObject> goldFlyTarget;
    Ref<GameObject> platinaFlyTarget;
    Ref<GameObject> moneyFlyTarget;
    Ref<GameObject> _debug;
    Ref<AdsPopup> adsPopup;
    std::vector<Color> holdingColors;
    /// The screens opened through the facade, oldest first.
    std::vector<Ref<GUIClosableObject>> lastShown;

    static bool IsGameplayReady();
    /// The colours go round in turn, starting with the second.
    Color GetNextHoldingColor() override;
    /// Drops the newest entry of `lastShown`, whichever screen is closing.
    void LastShownMouseCLose();
    /// Closes the windows and the popups that the player opens, whether or not they are open.
    void ForceHideAll();
    void ShowDebug() {}

    // The camera: GUIManagerCamera.cpp.
    void SetCameraFocus(GameObject& center) override;
    void SetInstantCameraFocus(GameObject& center);
    void SetupView(int areaSize, Vec3 position) override;
    void SetCosmosCamera(bool toCosmos);
    void SwitchToCosmosCamera();
    /// Stops panning for as long as a close-up is shown.
    void StartDetailCamera();
    void StopDetailCamera();

    // The top bar, notices and world widgets: GUIManagerHud.cpp.
    void Init() override;
    Ref<CompanyView> CreateCompanyWidget() override;
    Ref<StartupCompanyView> CreateStartupCompanyWidget() override;
    Ref<UnlockAreaView> CreateUnlockAreaWidget() override;
    Ref<IngotsFactoryView> CreateIngotsFactoryWidget() override;
    void ShowWidgets(bool show);
    void ShowWarningPopup(WarningType type) override;
    void ShowWarningPopup(WarningType type, const std::string& parameter) override;
    /// Icons asked for in one burst start half a second apart.
    void ShowFlyObject(FlyType type) override;
    /// `description` is a text key.
    void ShowHelpPopup(const Sprite& icon, const std::string& description);
    void ShowConfirmPopup(const std::string& descriptionKey, const std::string& buttonKey, Callback<> action);

    // One company: GUIManagerCompany.cpp.
    void ShowCompanyWindow(int companyID, CompanyIterator direction) override;
    void ShowCompanyWindow(Company& company);
    void StartCompanyDetailCamera(Company& company, int stage);
    void ShowAutoModePopup(Company& company, Callback<> callback);
    void ShowDoIssueVotingSharesPopup(Company& company);
    void ShowDividendSharesInfoPopup(Company& company, Callback<> callback);
    void ShowBoostParameterPopup(Company& company, const CompanyParameter& parameter);
    void ShowCompanyEventPopup(Company* company);
    void ShowCompanyNewEventButton(Company* company, bool foreverShow) override;

    // Holdings, the table and the settings: GUIManagerOverviews.cpp.
    void ShowHolding(int companyID, std::optional<HoldingIterator> iterator = std::nullopt);
    void ShowCompaniesTableWindow();
    void ShowSettingsPopup();

    // The factory, startups, bonuses, tasks and the mission: GUIManagerRewards.cpp.
    void ShowIngotsFactoryPopup() override;
    void ShowStartupWindow(StartupCompany& startupCompany);
    void ShowDailyBonus() override;
    void ShowOfflineIncome() override;
    void SaveTimerOnPause() override;
    void ShowTaskPopup();
    void ShowGameTaskButton() override;
    void MarkGameTaskButton() override;
    void ShowLevelMissionPopup();
    void UpdateLevelMissionButton() override;

    // The shop and the rating: GUIManagerShop.cpp.
    void ShowPurchasePopup();
    void ShowRateGamePopup();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    int holdingColorCounter = 0;
    float flyObjectDelay = 0;
};
