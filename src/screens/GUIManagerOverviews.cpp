#include "screens/GUIManager.h"

void GUIManager::ShowHolding(int, std::optional<HoldingIterator>) {}

void GUIManager::ShowCompaniesTableWindow() {}

void GUIManager::ShowSettingsPopup() {}
