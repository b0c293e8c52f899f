#pragma once

#include "scenes/ui/Element.h"

class DailyBonusPopup;
class OfflineIncomePopup;

Element DailyBonusPopupLayout(DailyBonusPopup& popup);
/// It has no close button: the only ways out pay.
Element OfflineIncomePopupLayout(OfflineIncomePopup& popup);
