#pragma once

#include "screens/common/PopupController.h"

#include <string>

class PurchaseOffersManager;
class Purchaser;
class ShopItem;

/// The shop. It closes when a purchase that was started in it has been paid.
class PurchasePopup : public PopupController {
public:
    // Each holds ShopItems.
    Ref<GameObject> offersParent;
    Ref<GameObject> combosParent;
    Ref<GameObject> moneysParent;
    Ref<GameObject> goldsParent;
    Ref<GameObject> platinasParent;

    void Init(PurchaseOffersManager& manager);
    void UpdateAndShow();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void RefreshOffers();
    void Configure(ShopItem& row);
    void StartPurchase(const std::string& purchaseID);
    void OnPurchased(const std::string& purchaseID);

    Ref<PurchaseOffersManager> purchaseOffersManager;
    Ref<Purchaser> subscribedPurchaser;
    std::string activePurchaseID;
};
