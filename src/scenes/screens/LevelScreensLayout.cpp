#include "scenes/screens/LevelScreensLayout.h"

#include "engine/ui/Canvas.h"
#include "localization/fonts/LocalizedBoldFontGroup.h"
#include "scenes/screens/ads/AdsLayouts.h"
#include "scenes/screens/bonuses/BonusLayouts.h"
#include "scenes/screens/company/CompanyLayouts.h"
#include "scenes/screens/factory/IngotsFactoryLayout.h"
#include "scenes/screens/goals/GoalLayouts.h"
#include "scenes/screens/holding/HoldingWindowLayout.h"
#include "scenes/screens/hud/HudLayout.h"
#include "scenes/screens/notices/NoticeLayouts.h"
#include "scenes/screens/rating/RateGameLayout.h"
#include "scenes/screens/settings/SettingsLayouts.h"
#include "scenes/screens/shop/ShopLayouts.h"
#include "scenes/screens/startups/StartupLayout.h"
#include "scenes/screens/table/CompaniesTableLayout.h"
#include "scenes/screens/widgets/WidgetLayouts.h"
#include "scenes/ui/Elements.h"
#include "screens/GUIManager.h"
#include "screens/ads/AdsPopup.h"
#include "screens/bonuses/DailyBonusPopup.h"
#include "screens/bonuses/OfflineIncomePopup.h"
#include "screens/company/AutoModePopup.h"
#include "screens/company/BoostParameterPopup.h"
#include "screens/company/CompanyNewEventButton.h"
#include "screens/company/CompanyNewEventPopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "screens/company/DoIssueVotingSharesPopup.h"
#include "screens/factory/IngotsFactoryPopup.h"
#include "screens/goals/LevelMissionPopup.h"
#include "screens/goals/TaskButton.h"
#include "screens/goals/TaskPopup.h"
#include "screens/holding/HoldingTreeWindow.h"
#include "screens/hud/CloseUpFader.h"
#include "screens/hud/FPSTarget.h"
#include "screens/notices/ConfirmPopup.h"
#include "screens/notices/FlyObject.h"
#include "screens/notices/HelpPopup.h"
#include "screens/rating/RateGamePopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/shop/PurchaseOfferPopup.h"
#include "screens/shop/PurchaseOffersManager.h"
#include "screens/shop/PurchasePopup.h"
#include "screens/startups/StartupPopup.h"
#include "screens/table/CompaniesTableWindow.h"

namespace {

constexpr int FramesPerSecond = 60;

// In each list, later entries lie over earlier ones.

Elements Hud(GUIManager& gui, PurchaseOffersManager& offers)
{
    Elements hud;
    hud.push_back(Footer(gui));

    hud.push_back(CompanyEventTab().Into(gui.companyNewEventButton));

    hud.push_back(View<TaskButton>("TaskButton", TaskButtonLayout).Into(gui.taskButton));

    hud.push_back(BoostTab());
    hud.push_back(OfferTab(offers));
    return hud;
}

Elements Windows(GUIManager& gui)
{
    Elements windows;
    windows.push_back(View<CompanyWindow>("CompanyWindow", CompanyWindowLayout).Into(gui.companyWindow));

    windows.push_back(
        View<CompaniesTableWindow>("CompaniesTableWindow", CompaniesTableLayout).Into(gui.companiesTableWindow));
    windows.push_back(View<HoldingTreeWindow>("HoldingTreeWindow", HoldingWindowLayout).Into(gui.holdingTreeWindow));
    return windows;
}

Elements Popups(GUIManager& gui, PurchaseOffersManager& offers)
{
    Elements popups;
    popups.push_back(View<AutoModePopup>("AutoModePopup", AutoModePopupLayout).Into(gui.autoModePopup));
    popups.push_back(View<DoIssueVotingSharesPopup>("DoIssueVotingSharesPopup", DoIssueVotingSharesPopupLayout)
                         .Into(gui.doIssueVotingSharesPopup));
    popups.push_back(View<DividendSharesInfoPopup>("DividendSharesInfoPopup", DividendSharesInfoPopupLayout)
                         .Into(gui.dividendSharesInfoPopup));
    popups.push_back(
        View<BoostParameterPopup>("BoostParameterPopup", BoostParameterPopupLayout).Into(gui.boostParameterPopup));
    popups.push_back(
        View<CompanyNewEventPopup>("CompanyNewEventPopup", CompanyNewEventPopupLayout).Into(gui.companyNewEventPopup));

    popups.push_back(
        View<IngotsFactoryPopup>("IngotsFactoryPopup", IngotsFactoryPopupLayout).Into(gui.ingotsFactoryPopup));
    popups.push_back(View<StartupPopup>("StartupPopup", StartupPopupLayout).Into(gui.startupPopup));
    popups.push_back(View<TaskPopup>("TaskPopup", TaskPopupLayout).Into(gui.taskPopup));
    popups.push_back(View<LevelMissionPopup>("LevelMissionPopup", LevelMissionPopupLayout).Into(gui.levelMissionPopup));

    popups.push_back(View<SettingsPopup>("SettingsPopup", SettingsPopupLayout).Into(gui.settingsPopup));

    popups.push_back(View<PurchasePopup>("PurchasePopup", PurchasePopupLayout).Into(gui.purchasePopup));
    popups.push_back(View<AdsPopup>("AdsPopup", AdsPopupLayout).Into(gui.adsPopup));
    popups.push_back(View<RateGamePopup>("RateGamePopup", RateGamePopupLayout).Into(gui.rateGamePopup));
    popups.push_back(
        View<PurchaseOfferPopup>("PurchaseOfferPopup", PurchaseOfferPopupLayout).Into(offers.purchaseOfferPopup));

    popups.push_back(View<DailyBonusPopup>("DailyBonusPopup", DailyBonusPopupLayout).Into(gui.dailyBonusPopup));
    popups.push_back(
        View<OfflineIncomePopup>("OfflineIncomePopup", OfflineIncomePopupLayout).Into(gui.offlineIncomePopup));

    popups.push_back(View<ConfirmPopup>("ConfirmPopup", ConfirmPopupLayout).Into(gui.confirmPopup));
    popups.push_back(View<HelpPopup>("HelpPopup", HelpPopupLayout).Into(gui.helpPopup));
    return popups;
}

void BuildCanvas(Canvas& canvas, const Elements& elements)
{
    for (const Element& element : elements)
        element.BuildIn(canvas.GetObject());
}

} // namespace

GUIManager& BuildLevelScreens(GameObject& root, const City& city)
{
    GUIManager& gui = Canvas::Create(root, "Notices", UiLayer::Notices).GetObject().Add<GUIManager>();
    gui.holdingColors = {Color::Hex(0x14B8A6), Color::Hex(0x8B5CF6), Color::Hex(0xF97316), Color::Hex(0xEC4899),
        Color::Hex(0x0EA5E9), Color::Hex(0x84CC16), Color::Hex(0xEF4444)};
    auto& offers = root.AddChild("PurchaseOffersManager").Add<PurchaseOffersManager>();
    BuildCanvas(Canvas::Create(root, "Widgets", UiLayer::Widgets),
        {WorldWidgets(gui).Add<CloseUpFader>(), MovingOffers(city).Add<CloseUpFader>()});
    BuildCanvas(Canvas::Create(root, "Hud", UiLayer::Hud),
        {InSafeArea(Group(Group(Hud(gui, offers)).Named("Controls").Stretch().Add<CloseUpFader>(), TopBar(gui)))
                .Named("Safe")});
    BuildCanvas(Canvas::Create(root, "Windows", UiLayer::Windows), Windows(gui));
    BuildCanvas(Canvas::Create(root, "Popups", UiLayer::Popups), Popups(gui, offers));
    gui.taskPopup->taskButton = gui.taskButton;
    Toast(gui).BuildIn(gui.GetObject());
    gui.flyObjectPrefab = ViewTemplate<FlyObject>("FlyObject", FlyObjectLayout);
    gui.GetObject().Add<FPSTarget>().target = FramesPerSecond;
    root.Add<LocalizedBoldFontGroup>();
    return gui;
}
