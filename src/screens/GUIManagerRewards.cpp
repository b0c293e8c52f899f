#include "screens/GUIManager.h"

void GUIManager::ShowIngotsFactoryPopup() {}

void GUIManager::ShowStartupWindow(StartupCompany&) {}

void GUIManager::ShowDailyBonus() {}

void GUIManager::ShowOfflineIncome() {}

void GUIManager::SaveTimerOnPause() {}

void GUIManager::ShowTaskPopup() {}

void GUIManager::ShowGameTaskButton() {}

void GUIManager::MarkGameTaskButton() {}

void GUIManager::ShowLevelMissionPopup() {}

void GUIManager::UpdateLevelMissionButton() {}
