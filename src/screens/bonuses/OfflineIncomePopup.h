#pragma once

#include "base/time/TimeSpan.h"
#include "screens/common/PopupController.h"

class Button;
class TextGraphic;

/// Pays for the time that the player was away, twice over after a video.
class OfflineIncomePopup : public PopupController {
public:
    static constexpr const char* MarkKey = "offlineIncomeTimer";
    /// Shorter absences pay nothing.
    static constexpr float minSeconds = 180;

    Ref<TextGraphic> incomeText;
    Ref<Button> adsBonusButton;
    /// An absence this long or longer pays the most: fifteen minutes of income.
    float maxSeconds = 1800;

    /// Offers the income since the stored mark, if it is due.
    void SetDataAndShow();
    /// Adds the pay for `away` to whatever is still unclaimed, and restarts the mark.
    void SetDataAndShow(TimeSpan away, bool delayShow);
    static bool IsReadyToShow();
    static void SaveTimerOnPause();

    void GetIncomeClick();
    void AdsGetIncomeClick();

private:
    static TimeSpan GetTimeAway();
    float GetIncomeFor(TimeSpan away) const;
    void Claim(int multiplier);

    float incomeValue = 0;
};
