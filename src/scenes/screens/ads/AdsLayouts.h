#pragma once

#include "scenes/ui/Element.h"

class AddDividendSharesAdsButton;
class AdsPopup;
struct City;

Element AdsPopupLayout(AdsPopup& popup);
/// The tab named "BoostTab".
Element BoostTab();
/// The offers named "CarOffer" and "PlaneOffer", which follow the city's vehicles.
Element MovingOffers(const City& city);
Element AddDividendSharesLayout(AddDividendSharesAdsButton& offer);

/// A tab that waits beyond the left edge, that far below the top, until it is slid in.
Element LeftTab(Element button, float top);
/// The button of such a tab, named "Open", with a column for its face.
Element TabButton(Color color, Element column);
