#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "services/store/ShopCatalog.h"

class OfferButton;
class PurchaseOfferPopup;

/// Runs the two time-limited offers. A level that has been played for a minute counts as a start: the first offer
/// runs for 24 hours during the first three starts, and the second for 8 hours from the fourth on.
class PurchaseOffersManager : public Component {
public:
    static constexpr const char* offer1 = ShopCatalog::Offer1;
    static constexpr const char* offer2 = ShopCatalog::Offer2;

    Ref<PurchaseOfferPopup> purchaseOfferPopup;
    Ref<OfferButton> offerButton;

    /// Shows the popup and the tab, if the current offer is available.
    void ShowOffer();
    /// Ends the current offer for good.
    void HideOffer();
    bool IsOfferAvailable(const std::string& purchaseID) const;
    /// The time left, as "07:59:58".
    std::string GetOfferTimeString() const;

    /// A paid offer is done, whether or not it is the current one; only the current one is hidden.
    void PurchaseEvent(const std::string& purchaseID);

    static void SaveDoneOffer(const std::string& offerID);
    static bool OfferIsDone(const std::string& offer);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine RunOffer();
    void ChooseOffer();

    int appStartCounter = 0;
    /// Empty when none runs.
    std::string currentOffer;
    float offerTimerChecker = 0;
    DateTime offerEndTime;
};
