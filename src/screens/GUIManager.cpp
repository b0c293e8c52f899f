/*
 * Holds state that the game's screens share, and closes its popups and windows together on
 * request. Awake() claims the single instance and looks up the camera's helpers, Start() calls
 * StopDetailCamera(), and Update() runs down a delay.
 */
#include "screens/GUIManager.h"

#include "base/time/Clock.h"
#include "engine/scene/SingleInstance.h"
#include "screens/camera/CameraController.h"
#include "screens/camera/CameraPanner.h"
#include "screens/company/AutoModePopup.h"
#include "screens/company/BoostParameterPopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "screens/company/DoIssueVotingSharesPopup.h"
#include "screens/goals/TaskPopup.h"
#include "screens/holding/HoldingTreeWindow.h"
#include "screens/notices/ConfirmPopup.h"
#include "screens/notices/HelpPopup.h"
#include "screens/rating/RateGamePopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/shop/PurchasePopup.h"
#include "screens/startups/StartupPopup.h"
#include "screens/table/CompaniesTableWindow.h"
#include "simulation/Logic.h"

bool GUIManager::IsGameplayReady()
{
    // False as well while there is no Logic yet; the order of the tests guards the call.
    return Logic::instance && Logic::instance->IsReady();
}

Color GUIManager::GetNextHoldingColor()
{
    // Steps on before reading: with three colours, index 2 is followed by 0. The list must not be
    // empty, as its size is the divisor.
    holdingColorCounter = (holdingColorCounter + 1) % static_cast<int>(holdingColors.size());
    return holdingColors[holdingColorCounter];
}

void GUIManager::LastShownMouseCLose()
{
    if (!lastShown.empty())
        lastShown.pop_back();
}

void GUIManager::ForceHideAll()
{
    // Emptied first, so that a call to LastShownMouseCLose() finds nothing left to drop.
    lastShown.clear();

    autoModePopup->CloseClick();
    doIssueVotingSharesPopup->CloseClick();
    dividendSharesInfoPopup->CloseClick();
    boostParameterPopup->CloseClick();
    rateGamePopup->CloseClick();
    helpPopup->CloseClick();
    purchasePopup->CloseClick();
    confirmPopup->CloseClick();
    settingsPopup->CloseClick();
    taskPopup->CloseClick();
    startupPopup->CloseClick();

    holdingTreeWindow->CloseWindow();
    companiesTableWindow->CloseWindow();
    companyWindow->CloseWindow();
}

void GUIManager::Awake()
{
    // Only a manager whose claim succeeds becomes the current LevelScreens.
    if (ClaimInstance(instance, *this))
        LevelScreens::current = *this;
    cameraController = World::Current().Find<CameraController>();
    cameraPanner = World::Current().Find<CameraPanner>();
}

void GUIManager::Start()
{
    StopDetailCamera();
}

void GUIManager::Update()
{
    if (flyObjectDelay > 0)
        flyObjectDelay -= Clock::DeltaTime();
}
