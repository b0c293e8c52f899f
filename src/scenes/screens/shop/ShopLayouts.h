#pragma once

#include "scenes/ui/Element.h"

class OfferButton;
class PurchaseOfferPopup;
class PurchaseOffersManager;
class PurchasePopup;

/// Each product's card is named by the last word of its id, such as "gold2", and has a button named "Buy".
Element PurchasePopupLayout(PurchasePopup& popup);
Element PurchaseOfferPopupLayout(PurchaseOfferPopup& popup);
/// The tab named "OfferTab", which reopens the manager's offer.
Element OfferTab(PurchaseOffersManager& manager);
