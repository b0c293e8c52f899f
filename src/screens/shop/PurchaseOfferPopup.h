#pragma once

#include "engine/resources/Sprite.h"
#include "screens/common/PopupController.h"
#include "simulation/wallet/MyPurchase.h"

#include <map>
#include <optional>

class Image;
class PurchaseOffersManager;
class Purchaser;
class ShopItem;
class TextLabel;

/// Shows the running offer with its countdown. The offers manager closes it when the offer is bought or expires.
class PurchaseOfferPopup : public PopupController {
public:
    Ref<ShopItem> item;
    Ref<TextLabel> timerText;
    Ref<GameObject> rotateLight;
    Ref<Image> picture;
    /// By product id.
    std::map<std::string, Sprite> pictures;

    void Init(PurchaseOffersManager& manager);
    void SetDataAndShow(const MyPurchase& purchase);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void Buy();
    void StopLight();

    float updateTimer = 0;
    Ref<PurchaseOffersManager> purchaseOffersManager;
    Ref<Purchaser> subscribedPurchaser;
    std::optional<MyPurchase> currentPurchase;
};
