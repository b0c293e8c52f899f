/*
 * Opens the shop popup, which is recorded in `lastShown` and reported, and the rating popup, which
 * is neither.
 */
#include "screens/GUIManager.h"

#include "screens/common/UiClick.h"
#include "screens/rating/RateGamePopup.h"
#include "screens/shop/PurchasePopup.h"

void GUIManager::ShowPurchasePopup()
{
    purchasePopup->UpdateAndShow();
    lastShown.emplace_back(purchasePopup);
    ReportUiClick("purchases_screen");
}

void GUIManager::ShowRateGamePopup()
{
    rateGamePopup->SetData();
}
