/*
 * Presents one product as an offer: SetDataAndShow stores it, Refresh passes its price and
 * availability to the shop item, and Buy sends it to the store. While enabled, the popup refreshes
 * on each change of the store's state. The countdown text comes from the offers manager about once
 * a second.
 */
#include "screens/shop/PurchaseOfferPopup.h"

#include "base/time/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "screens/shop/PurchaseOffersManager.h"
#include "screens/shop/ShopItem.h"
#include "services/analytics/MyAnalytics.h"
#include "services/store/Purchaser.h"

void PurchaseOfferPopup::Init(PurchaseOffersManager& manager)
{
    purchaseOffersManager = manager;
}

void PurchaseOfferPopup::SetDataAndShow(const MyPurchase& purchase)
{
    currentPurchase = purchase;
    // An id without a picture gets a default Sprite, and operator[] adds that entry to the map.
    picture->sprite = pictures[purchase.ID];
    // A negative timer makes the next Update write the countdown at once, instead of leaving an
    // old time for up to a second.
    updateTimer = -1;
    Refresh();
    Show();
    if (MyAnalytics::Instance)
        MyAnalytics::Instance->OfferView(purchase.ID);

    // Ends the turning left from an earlier showing, so that two tweens never drive the same
    // transform.
    StopLight();
    Tweens::LocalRotateBy(rotateLight->GetTransform(), {0, 0, 360}, 20).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    closeAction = {*this, &PurchaseOfferPopup::StopLight};
}

void PurchaseOfferPopup::OnEnable()
{
    // The instance is remembered so that OnDisable unsubscribes from the same object, even if
    // Purchaser::instance has changed by then.
    subscribedPurchaser = Purchaser::instance;
    if (subscribedPurchaser)
        subscribedPurchaser->StoreStateChanged.Add(*this, &PurchaseOfferPopup::Refresh);
    Refresh();
}

void PurchaseOfferPopup::Update()
{
    updateTimer -= Clock::DeltaTime();
    if (updateTimer < 0 && purchaseOffersManager) {
        updateTimer = 1;
        timerText->SetText(purchaseOffersManager->GetOfferTimeString());
    }
}

void PurchaseOfferPopup::OnDisable()
{
    if (subscribedPurchaser)
        subscribedPurchaser->StoreStateChanged.RemoveAll(*this);
    subscribedPurchaser = nullptr;
}

void PurchaseOfferPopup::Refresh()
{
    // OnEnable can come before any offer has been set, and then there is nothing to fill in.
    if (!currentPurchase || !Purchaser::instance)
        return;
    const Purchaser& purchaser = *Purchaser::instance;
    const std::string& id = currentPurchase->ID;
    item->SetData(
        *currentPurchase, purchaser.GetPrice(id), purchaser.CanPurchaseProduct(id), {*this, &PurchaseOfferPopup::Buy});
}

void PurchaseOfferPopup::Buy()
{
    // Only Refresh hands this out, after checking that a purchase is set; value() would throw
    // without one.
    Purchaser::instance->BuyConsumable(currentPurchase.value().ID);
}

void PurchaseOfferPopup::StopLight()
{
    Tweens::Kill(rotateLight->GetTransform());
}
