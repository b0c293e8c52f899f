/*
 * Sets up the top bar, creates the widgets that float over the world, and raises notices. New
 * widgets are placed under `widgetsParent`, which is what lets `ShowWidgets` switch them together.
 * The help and confirm popups are added to `lastShown`, while warnings and flying icons are not.
 */
#include "screens/GUIManager.h"

#include "screens/goals/LevelMissionButton.h"
#include "screens/hud/HeaderPanelController.h"
#include "screens/notices/ConfirmPopup.h"
#include "screens/notices/FlyObject.h"
#include "screens/notices/HelpPopup.h"
#include "screens/notices/WarningPopup.h"
#include "screens/widgets/CompanyWidget.h"
#include "screens/widgets/IngotsFactoryWidget.h"
#include "screens/widgets/StartupCompanyWidget.h"
#include "screens/widgets/UnlockAreaWidget.h"
#include "simulation/sound/AudioManager.h"

namespace {

constexpr float FlyObjectInterval = 0.5f;

} // namespace

void GUIManager::Init()
{
    // The panel is initialised before it receives its first figure, and likewise the mission
    // button below before `UpdateLevelMissionButton` refreshes it.
    _headerPanel->Init();
    // The first tick is two seconds away.
    _headerPanel->SetMoneyPerTick();
    levelMissionButton->Init();
    UpdateLevelMissionButton();
}

Ref<CompanyView> GUIManager::CreateCompanyWidget()
{
    return widgetPrefab.Instantiate(*widgetsParent);
}

Ref<StartupCompanyView> GUIManager::CreateStartupCompanyWidget()
{
    return startupCompanyWidget.Instantiate(*widgetsParent);
}

Ref<UnlockAreaView> GUIManager::CreateUnlockAreaWidget()
{
    return unlockAreaWidgetPrefab.Instantiate(*widgetsParent);
}

Ref<IngotsFactoryView> GUIManager::CreateIngotsFactoryWidget()
{
    return ingotsFactoryWidgetPrefab.Instantiate(*widgetsParent);
}

void GUIManager::ShowWidgets(bool show)
{
    // This reaches the widgets that exist at the time of the call. One created later is not
    // touched by an earlier call to hide.
    for (CanvasWidget* widget : widgetsParent->GetAllInChildren<CanvasWidget>())
        widget->SetEnable(show);
}

void GUIManager::ShowWarningPopup(WarningType type)
{
    AudioManager::PlaySound("warning");
    warningPopup->SetData(type);
}

void GUIManager::ShowWarningPopup(WarningType type, const std::string& parameter)
{
    // The type has to be set first, as the parameter is added to the warning that this call
    // prepares. The sound comes from there too, so it plays once.
    ShowWarningPopup(type);
    warningPopup->AddParameter(parameter);
}

void GUIManager::ShowFlyObject(FlyType type)
{
    // A type other than money or gold flies to the platina target.
    const Ref<GameObject>& target = type == FlyType::Money ? moneyFlyTarget
        : type == FlyType::Gold                            ? goldFlyTarget
                                                           : platinaFlyTarget;
    flyObjectPrefab.Instantiate(GetObject()).Show(flyObjectDelay, *target, type);
    // The delay is read first and raised afterwards: starting from 0, three calls in a row give
    // their icons delays of 0, 0.5 and 1 second.
    flyObjectDelay += FlyObjectInterval;
}

void GUIManager::ShowHelpPopup(const Sprite& icon, const std::string& description)
{
    helpPopup->SetData(icon, description);
    lastShown.emplace_back(helpPopup);
}

void GUIManager::ShowConfirmPopup(const std::string& descriptionKey, const std::string& buttonKey, Callback<> action)
{
    confirmPopup->SetData(descriptionKey, buttonKey, std::move(action));
    lastShown.emplace_back(confirmPopup);
}
