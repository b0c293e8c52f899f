#pragma once

#include "base/Event.h"

#include <string>

/// Draws the three sheets that a phone's services would bring with them, for a device whose services do not.
/// The game puts one into Platform::sheets. Each sheet covers the whole game and is answered once; one whose
/// presenter is destroyed first counts as dismissed. Different sheets may be open at the same time.
class SheetPresenter {
public:
    /// `answered` takes whether the player allows personalised ads.
    virtual void ShowConsentForm(Callback<bool> answered) = 0;

    /// Calls `finished` once the video has played for `seconds`, which earns the reward, and `closed` when the player
    /// leaves it, before or after that.
    virtual void ShowVideo(float seconds, Callback<> finished, Callback<> closed) = 0;

    /// `answered` takes whether the player buys.
    virtual void ShowPurchaseConfirmation(
        const std::string& productId, const std::string& price, Callback<bool> answered) = 0;

protected:
    ~SheetPresenter() = default;
};
