#include "screens/GUIManager.h"

void GUIManager::ShowPurchasePopup() {}

void GUIManager::ShowRateGamePopup() {}
