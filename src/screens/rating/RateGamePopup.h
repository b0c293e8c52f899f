#pragma once

#include "screens/common/PopupController.h"

#include <string>

/// Asks the player to rate the game, until the answer is good or bad. A rating of 0 is no rating.
class RateGamePopup : public PopupController {
public:
    // The game's pages in the stores. Only the first is opened.
    std::string googleStoreRateLink;
    std::string iosStoreRateLink;

    /// Shows the popup, unless it has been answered.
    void SetData();

    void GoodClick(int rating = 0);
    void BadClick(int rating = 0);
    void LaterClick();
};
