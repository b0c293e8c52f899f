/*
 * Puts together a level's whole interface as five canvases, one layer each for widgets, HUD,
 * windows, popups and notices. BuildLevelScreens creates the GUIManager on the notices canvas
 * first, because the layouts then bind the views they describe into its fields through Into. The
 * offers manager comes next, since the HUD and the popups both take it. The list functions only
 * describe elements; BuildCanvas turns them into objects. The link between the task popup and its
 * button is made last, when both ends exist.
 */
#include "scenes/screens/LevelScreensLayout.h"

#include "base/Diagnostics.h"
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

/// An object named after the screen's class.
template <class T>
Element ScreenInto(Ref<T>& field, Element (*layout)(T&))
{
    // T is deduced from the field and from the layout alike, so pairing a popup's field with
    // another popup's layout does not compile. The object's name comes from the type, so renaming
    // a screen's class renames its object too.
    return View<T>(TypeName(typeid(T)), layout).Into(field);
}

// In each list, later entries lie over earlier ones.

Elements Widgets(GUIManager& gui, const City& city)
{
    return {WorldWidgets(gui).Add<CloseUpFader>(), MovingOffers(city).Add<CloseUpFader>()};
}

Elements Hud(GUIManager& gui, PurchaseOffersManager& offers)
{
    // The controls are grouped apart from the top bar so that the fader added to them leaves the
    // bar alone. The event tab comes wrapped in its place at the screen's edge, and Into still
    // binds the CompanyNewEventButton inside.
    Element controls = Group(Footer(gui), CompanyEventTab().Into(gui.companyNewEventButton),
        ScreenInto(gui.taskButton, TaskButtonLayout), BoostTab(), OfferTab(offers));
    return {InSafeArea(Group(std::move(controls).Named("Controls").Stretch().Add<CloseUpFader>(), TopBar(gui)))
                .Named("Safe")};
}

Elements Windows(GUIManager& gui)
{
    return {
        ScreenInto(gui.companyWindow, CompanyWindowLayout),
        ScreenInto(gui.companiesTableWindow, CompaniesTableLayout),
        ScreenInto(gui.holdingTreeWindow, HoldingWindowLayout),
    };
}

Elements Popups(GUIManager& gui, PurchaseOffersManager& offers)
{
    // The order decides which popup covers which when two are open. Help comes last and so lies
    // over every other popup here, with the confirmation right beneath it; a popup that is opened
    // from another has to stand after it. The purchase offer is the one bound into the offers
    // manager instead of the facade.
    return {
        ScreenInto(gui.autoModePopup, AutoModePopupLayout),
        ScreenInto(gui.doIssueVotingSharesPopup, DoIssueVotingSharesPopupLayout),
        ScreenInto(gui.dividendSharesInfoPopup, DividendSharesInfoPopupLayout),
        ScreenInto(gui.boostParameterPopup, BoostParameterPopupLayout),
        ScreenInto(gui.companyNewEventPopup, CompanyNewEventPopupLayout),
        ScreenInto(gui.ingotsFactoryPopup, IngotsFactoryPopupLayout),
        ScreenInto(gui.startupPopup, StartupPopupLayout),
        ScreenInto(gui.taskPopup, TaskPopupLayout),
        ScreenInto(gui.levelMissionPopup, LevelMissionPopupLayout),
        ScreenInto(gui.settingsPopup, SettingsPopupLayout),
        ScreenInto(gui.purchasePopup, PurchasePopupLayout),
        ScreenInto(gui.adsPopup, AdsPopupLayout),
        ScreenInto(gui.rateGamePopup, RateGamePopupLayout),
        ScreenInto(offers.purchaseOfferPopup, PurchaseOfferPopupLayout),
        ScreenInto(gui.dailyBonusPopup, DailyBonusPopupLayout),
        ScreenInto(gui.offlineIncomePopup, OfflineIncomePopupLayout),
        ScreenInto(gui.confirmPopup, ConfirmPopupLayout),
        ScreenInto(gui.helpPopup, HelpPopupLayout),
    };
}

void BuildCanvas(GameObject& root, const std::string& name, int layer, const Elements& elements)
{
    GameObject& canvas = Canvas::Create(root, name, layer).GetObject();
    for (const Element& element : elements)
        element.BuildIn(canvas);
}

/// The facade stands on the topmost canvas, because the toast and the flying icons are its children.
GUIManager& BuildFacade(GameObject& root)
{
    // Created before the other canvases, yet drawn over them: the layer settles that, not the
    // order of creation.
    GUIManager& gui = Canvas::Create(root, "Notices", UiLayer::Notices).GetObject().Add<GUIManager>();
    gui.holdingColors = {Color::Hex(0x14B8A6), Color::Hex(0x8B5CF6), Color::Hex(0xF97316), Color::Hex(0xEC4899),
        Color::Hex(0x0EA5E9), Color::Hex(0x84CC16), Color::Hex(0xEF4444)};
    gui.flyObjectPrefab = ViewTemplate<FlyObject>("FlyObject", FlyObjectLayout);
    Toast(gui).BuildIn(gui.GetObject());
    gui.GetObject().Add<FPSTarget>().target = FramesPerSecond;
    return gui;
}

} // namespace

GUIManager& BuildLevelScreens(GameObject& root, const City& city)
{
    GUIManager& gui = BuildFacade(root);
    // Has to exist before the HUD and the popups, whose layouts take it by reference and bind the
    // purchase offer's popup into it.
    auto& offers = root.AddChild("PurchaseOffersManager").Add<PurchaseOffersManager>();
    BuildCanvas(root, "Widgets", UiLayer::Widgets, Widgets(gui, city));
    BuildCanvas(root, "Hud", UiLayer::Hud, Hud(gui, offers));
    BuildCanvas(root, "Windows", UiLayer::Windows, Windows(gui));
    BuildCanvas(root, "Popups", UiLayer::Popups, Popups(gui, offers));
    // The button stands on the HUD canvas and the popup on another, so neither layout can make
    // this link. It reads both fields, which are filled only once Hud and Popups have been built;
    // moved higher, it would follow an unset reference.
    gui.taskPopup->taskButton = gui.taskButton;
    root.Add<LocalizedBoldFontGroup>();
    return gui;
}
