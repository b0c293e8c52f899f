/*
 * Opens the factory, startup, bonus, task and mission popups and keeps the task and mission
 * buttons current. The popups opened with `SetDataAndShow` are not added to `lastShown` here; the
 * startup and task popups, opened with `SetData`, are.
 */
#include "screens/GUIManager.h"

#include "screens/bonuses/DailyBonusPopup.h"
#include "screens/bonuses/OfflineIncomePopup.h"
#include "screens/common/UiClick.h"
#include "screens/factory/IngotsFactoryPopup.h"
#include "screens/goals/LevelMissionButton.h"
#include "screens/goals/LevelMissionPopup.h"
#include "screens/goals/TaskButton.h"
#include "screens/goals/TaskPopup.h"
#include "screens/startups/StartupPopup.h"
#include "simulation/Logic.h"

void GUIManager::ShowIngotsFactoryPopup()
{
    ingotsFactoryPopup->SetDataAndShow();
}

void GUIManager::ShowStartupWindow(StartupCompany& startupCompany)
{
    startupPopup->SetData(startupCompany);
    lastShown.emplace_back(startupPopup);
}

void GUIManager::ShowDailyBonus()
{
    dailyBonusPopup->SetDataAndShow();
}

void GUIManager::ShowOfflineIncome()
{
    // A request made before gameplay is ready is dropped, not put off, so the caller has to ask
    // again.
    if (IsGameplayReady())
        offlineIncomePopup->SetDataAndShow();
}

void GUIManager::SaveTimerOnPause()
{
    // This is a static call, so it does not go through `offlineIncomePopup`.
    OfflineIncomePopup::SaveTimerOnPause();
}

void GUIManager::ShowTaskPopup()
{
    taskPopup->SetData();
    lastShown.emplace_back(taskPopup);
}

void GUIManager::ShowGameTaskButton()
{
    taskButton->Show();
    // The task may already be complete when its button appears, so the mark is set at once instead
    // of waiting for `MarkGameTaskButton`.
    if (Logic::instance->GetGameTask().isComplete())
        taskButton->MarkComplete();
}

void GUIManager::MarkGameTaskButton()
{
    taskButton->MarkComplete();
}

void GUIManager::ShowLevelMissionPopup()
{
    if (!IsGameplayReady())
        return;
    levelMissionPopup->SetDataAndShow();
    ReportUiClick("level_mission_screen");
}

void GUIManager::UpdateLevelMissionButton()
{
    levelMissionButton->UpdateData();
}
