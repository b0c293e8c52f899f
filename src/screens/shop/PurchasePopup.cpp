/*
 * Fills the shop's rows from the store and follows a purchase from the tap to its payment. Refresh
 * configures the rows on opening and on each change of the store's state. StartPurchase remembers
 * the id in activePurchaseID, and OnPurchased closes the shop only for that id.
 */
#include "screens/shop/PurchasePopup.h"

#include "engine/scene/GameObject.h"
#include "screens/shop/PurchaseOffersManager.h"
#include "screens/shop/ShopItem.h"
#include "services/store/Purchaser.h"

namespace {

// Inactive rows are included because RefreshOffers hides rows, and a hidden one must be found
// again when its offer becomes available.
std::vector<ShopItem*> GetRows(const GameObject& parent)
{
    return parent.GetAllInChildren<ShopItem>(Search::IncludeInactive);
}

} // namespace

void PurchasePopup::Init(PurchaseOffersManager& manager)
{
    purchaseOffersManager = manager;
}

void PurchasePopup::UpdateAndShow()
{
    Refresh();
    Show();
}

void PurchasePopup::OnEnable()
{
    // Kept so that OnDisable removes the handlers from the object that received them.
    subscribedPurchaser = Purchaser::instance;
    if (!subscribedPurchaser)
        return;
    subscribedPurchaser->StoreStateChanged.Add(*this, &PurchasePopup::Refresh);
    subscribedPurchaser->PurchasedEvent.Add(*this, &PurchasePopup::OnPurchased);
    Refresh();
}

void PurchasePopup::Update()
{
    // Not on the state change: the store client goes idle just before it announces the payment.
    if (!Purchaser::instance || !Purchaser::instance->IsPurchaseInProgress())
        activePurchaseID.clear();
}

void PurchasePopup::OnDisable()
{
    if (subscribedPurchaser) {
        subscribedPurchaser->StoreStateChanged.RemoveAll(*this);
        subscribedPurchaser->PurchasedEvent.RemoveAll(*this);
    }
    subscribedPurchaser = nullptr;
}

void PurchasePopup::Refresh()
{
    if (!Purchaser::instance)
        return;
    RefreshOffers();
    for (const Ref<GameObject>& parent : {combosParent, moneysParent, goldsParent, platinasParent}) {
        for (ShopItem* row : GetRows(*parent))
            Configure(*row);
    }
}

void PurchasePopup::RefreshOffers()
{
    bool anyShown = false;
    for (ShopItem* row : GetRows(*offersParent)) {
        // Comes first, since GetPurchase below reads what Configure has stored in the row.
        Configure(*row);
        const MyPurchase& offer = row->GetPurchase();
        // A row needs a discount and must be the running offer. Until Init has supplied the
        // manager, all offer rows stay hidden.
        const bool shown =
            purchaseOffersManager && offer.discount > 0 && purchaseOffersManager->IsOfferAvailable(offer.ID);
        row->GetObject().SetActive(shown);
        anyShown |= shown;
    }
    // The whole group goes when none of its rows is shown.
    offersParent->SetActive(anyShown);
}

void PurchasePopup::Configure(ShopItem& row)
{
    const Purchaser& purchaser = *Purchaser::instance;
    const std::string& id = row.purchaseID;
    // A product unknown to the store leaves its row as it was.
    if (const MyPurchase* purchase = purchaser.GetPurchaseObject(id))
        row.SetData(*purchase, purchaser.GetPrice(id), purchaser.CanPurchaseProduct(id),
            {*this, [this, id] { StartPurchase(id); }});
}

void PurchasePopup::StartPurchase(const std::string& purchaseID)
{
    // Set before the call, so that a payment announced during it would still be recognised. If the
    // store refuses to start, the id is cleared again.
    activePurchaseID = purchaseID;
    if (!Purchaser::instance->BuyConsumable(purchaseID))
        activePurchaseID.clear();
}

void PurchasePopup::OnPurchased(const std::string& purchaseID)
{
    // Payments not started here, such as one from the offer popup, leave the shop open.
    if (purchaseID != activePurchaseID)
        return;
    activePurchaseID.clear();
    CloseClick();
}
