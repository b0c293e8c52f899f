/*
 * Builds the tutorial on its own canvas and connects it to a finished level. The layout fills the
 * Tutorial's mask and panel fields, then the wiring functions store the buttons and objects of the
 * header, footer, company window and popups. A button comes from a screen's field or is found by
 * its name in the layout, so renaming one there stops the build with an error instead of leaving a
 * field empty. Last, the two panels learn what they must not cover.
 */
#include "scenes/tutorial/TutorialScene.h"

#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "scenes/tutorial/TutorialLayout.h"
#include "scenes/ui/Theme.h"
#include "screens/GUIManager.h"
#include "screens/camera/CameraPanner.h"
#include "screens/company/AutoModeButton.h"
#include "screens/company/AutoModePopup.h"
#include "screens/company/BoostParameterPopup.h"
#include "screens/company/CompanyNewEventButton.h"
#include "screens/company/CompanyNewEventPopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "screens/company/DoIssueVotingSharesPopup.h"
#include "screens/goals/LevelMissionButton.h"
#include "screens/holding/HoldingTreeWindow.h"
#include "screens/hud/HeaderPanelController.h"
#include "screens/widgets/UnlockAreaWidget.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "tutorial/PanelDock.h"
#include "tutorial/Tutorial.h"
#include "tutorial/mask/TutorialMask.h"

namespace {

/// For the buttons that no screen has a field for. Throws when the layout has none of that name.
Button& ButtonIn(const GameObject& screen, const std::string& name)
{
    // Inactive objects are searched too, because a window or popup may be hidden while the level
    // is built. The first match wins, so a name should occur once within the screen.
    for (Button* button : screen.GetAllInChildren<Button>(Search::IncludeInactive)) {
        if (button->GetObject().GetName() == name)
            return *button;
    }
    throw std::logic_error("The tutorial needs a button named " + name + " in " + screen.GetPath() + ".");
}

// Takes a screen's component and searches from the object that holds it, so a button placed
// outside that object is not found.
template <class Screen>
Button& ButtonIn(const Ref<Screen>& screen, const std::string& name)
{
    return ButtonIn(screen->GetObject(), name);
}

void WireHud(Tutorial& tutorial, GUIManager& gui)
{
    tutorial._money = ButtonIn(gui._headerPanel, "Money");
    tutorial._gold = ButtonIn(gui._headerPanel, "Gold");
    tutorial._platina = ButtonIn(gui._headerPanel, "Platina");
    tutorial._moneyPerTick = gui._headerPanel->moneyPerTickText->GetObject();
    tutorial._newEventButton = ButtonIn(gui.companyNewEventButton, "EventTab");

    // The footer is reached from the mission button, two parents up. If the nesting between them
    // changes, this is a different object, and the searches below may throw.
    GameObject& footer = *gui.levelMissionButton->GetObject().GetParent()->GetParent();
    tutorial._footerPanel = footer;
    tutorial._allCompanies = ButtonIn(footer, "Companies");
    tutorial._mapView = ButtonIn(footer, "Map");
    tutorial._levelMission = ButtonIn(footer, "Mission");
    tutorial._shop = ButtonIn(footer, "Shop");
}

void WireCompanyWindow(Tutorial& tutorial, const Ref<CompanyWindow>& window)
{
    tutorial._companyHolding = window->holdingButton;
    tutorial._companyAuto = window->autoButton->button;
    tutorial._companyIssue = window->doSplitButton;
    tutorial._companyIssueSecond = window->doSplitButtonSecond;
    tutorial._companyParam1 = ButtonIn(window, "Breakdown");
    tutorial._companyParam2 = ButtonIn(window, "Departments");
    tutorial._getIncome = ButtonIn(window, "Income");
    tutorial._buyVotingShares = window->buyVotingShareButton;
    tutorial._sellVotingShares = window->sellVotingShareButton;
    tutorial._buyDivShares = window->buyDividendShareButton;
    tutorial._companyClose = ButtonIn(window, "Close");
    tutorial._switchCompany = window->_switchCompanyGO;
}

void WirePopups(Tutorial& tutorial, GUIManager& gui)
{
    tutorial._popAuto = gui.autoModePopup->actionButton;
    tutorial._adsAuto = gui.autoModePopup->adsButton->GetObject();
    tutorial._autoClose = ButtonIn(gui.autoModePopup, "Close");
    tutorial._popIssue = gui.doIssueVotingSharesPopup->ConfirmButton;
    tutorial._issueClose = ButtonIn(gui.doIssueVotingSharesPopup, "Close");
    // Nothing is stored yet: `_popParams` is set when the popup calls this with a button. The
    // callback refers to the tutorial instead of copying it, so the tutorial must still exist at
    // that time.
    gui.dividendSharesInfoPopup->setTutorialParameterButton = {
        tutorial, [&tutorial](Button& button) { tutorial._popParams = button; }};
    tutorial._paramInfoClose = ButtonIn(gui.dividendSharesInfoPopup, "Close");
    tutorial._popParam = gui.boostParameterPopup->boostButton;
    tutorial._adsParam = gui.boostParameterPopup->adsButton->GetObject();
    tutorial._paramBoostClose = ButtonIn(gui.boostParameterPopup, "Close");
    tutorial._popHolding = gui.holdingTreeWindow->confirmButton;
    tutorial._holdingClose = ButtonIn(gui.holdingTreeWindow, "Close");
    tutorial._popEventButton = ButtonIn(gui.companyNewEventPopup, "ToCompany");
}

/// Neither panel covers the hole or its pointer, nor the other panel.
void KeepPanelsClear(Tutorial& tutorial, const GUIManager& gui)
{
    // The arrow is listed beside the hole because it sticks out of it: as laid out, only 28 of its
    // 128 units lie inside.
    const std::vector<Subject> hole{tutorial._mask->_target->GetObject(), tutorial._mask->_arrowPointer};
    PanelDock& hint = *tutorial._panelTop->Get<PanelDock>();
    PanelDock& mentor = *tutorial._panelBottom->Get<PanelDock>();
    hint.keepFree = mentor.keepFree = hole;
    hint.keepClear = {tutorial._panelBottom};
    // The sign of the next district, which a player who is earning for a goal may look for.
    hint.landmarks = {Subject::ChildrenWith<UnlockAreaWidget>(*gui.widgetsParent)};
    mentor.keepClear = {tutorial._panelTop};
    // The portrait and the card count as separate parts because the panel's own rectangle also
    // holds empty space. When the mentor stands, the panel's top 276 units contain only her
    // picture, which is 312 wide.
    mentor.parts = {*RectTransform::Of(tutorial._mentor->GetObject()),
        *RectTransform::Of(*tutorial._panelBottom->FindChild("Card"))};
    // The angle comes from the Tutorial's own constant, so a change to the sway there reaches the
    // dock too.
    mentor.swaying = *RectTransform::Of(tutorial._mentor->GetObject());
    mentor.swayDegrees = Tutorial::MentorSway.z;
}

} // namespace

void BuildTutorial(GameObject& root, Logic& logic, GUIManager& gui)
{
    GameObject& canvas = Canvas::Create(root, "Tutorial", UiLayer::Tutorial).GetObject();
    Tutorial& tutorial = canvas.Add<Tutorial>();
    // This fills the mask, portrait and panel fields that KeepPanelsClear follows, so it has to
    // come before that call.
    TutorialLayout(tutorial).BuildIn(canvas);
    logic.tutorial = tutorial;

    // The order of companies in the first area decides which is the tutorial's first and which its
    // second. With fewer than two, at() throws and the build stops here.
    const std::vector<Company*> companies = logic.areas.at(0)->GetCompanies();
    tutorial._firstCompany = companies.at(0);
    tutorial._secondCompany = companies.at(1);
    // Found by type below the root, so the camera must have been built there already.
    tutorial._cameraPanner = root.GetInChildren<CameraPanner>()->GetObject();
    WireHud(tutorial, gui);
    WireCompanyWindow(tutorial, gui.companyWindow);
    WirePopups(tutorial, gui);
    KeepPanelsClear(tutorial, gui);
}
