#pragma once

#include "scenes/ui/Element.h"

class RateGamePopup;

/// Its buttons are "Star1" to "Star5", "Good", "Bad" and "Later".
Element RateGamePopupLayout(RateGamePopup& popup);
