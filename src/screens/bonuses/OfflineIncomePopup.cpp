/*
 * Turns the time since a stored mark into money and offers it in a popup. Each offer adds to an
 * unclaimed balance and moves the mark to now, so a stretch of time is paid once. Both claim
 * buttons end in Claim, which pays the balance once or twice over, empties it and closes the
 * popup.
 */
#include "screens/bonuses/OfflineIncomePopup.h"

#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "screens/GUIManager.h"
#include "screens/bonuses/TimeMark.h"
#include "screens/common/Labels.h"
#include "screens/common/RewardedButton.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/PerformanceTelemetry.h"
#include "simulation/Logic.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/ports/RewardedAds.h"

namespace {

constexpr float MaxIncomeSeconds = 900;
constexpr float ShowDelay = 3;

} // namespace

bool OfflineIncomePopup::IsReadyToShow()
{
    return GetTimeAway().TotalSeconds() >= minSeconds && !Logic::instance->IsTutorialActive();
}

TimeSpan OfflineIncomePopup::GetTimeAway()
{
    return DateTime::Now() - TimeMark::LoadDate(MarkKey);
}

void OfflineIncomePopup::SaveTimerOnPause()
{
    if (!StoreScreenshotRuntimeMode::IsActive())
        TimeMark::SaveCurrentDate(MarkKey);
}

void OfflineIncomePopup::SetDataAndShow()
{
    if (!StoreScreenshotRuntimeMode::IsActive() && IsReadyToShow())
        SetDataAndShow(GetTimeAway(), true);
}

void OfflineIncomePopup::SetDataAndShow(TimeSpan away, bool delayShow)
{
    // Added rather than assigned, so that an offer the player has not yet claimed isn't lost when
    // a new absence is counted.
    incomeValue += GetIncomeFor(away);
    ShowMoney(*incomeText, incomeValue);
    BindRewardedButton(*adsBonusButton, AdsManager::OfflineIncomePlacement);
    const bool worthShowing = incomeValue > 1;
    if (worthShowing)
        PerformanceTelemetry::Mark("offline_reward_available");
    // An earlier offer may still be waiting to show.
    Tweens::Kill(*this);
    if (!delayShow)
        Show();
    else if (worthShowing && !IsOpen())
        Tweens::DelayedCall(*this, ShowDelay, [this] { Show(); });
    // Moved even when the popup stays hidden: this time is already in the balance and would
    // otherwise count twice.
    TimeMark::SaveCurrentDate(MarkKey);
}

float OfflineIncomePopup::GetIncomeFor(TimeSpan away) const
{
    const Logic& logic = *Logic::instance;
    // A clock set back gives a negative span, which counts as zero.
    const float counted = std::clamp(static_cast<float>(away.TotalSeconds()), 0.0f, maxSeconds);
    // Pay grows evenly up to the cap. With maxSeconds at 1800, an absence of 900 seconds earns 450
    // seconds of income, and an hour earns the full 900.
    return Finite(
        counted * (logic.GetTotalPlayerIncomePerTick() * MaxIncomeSeconds / logic.trendTimerMax) / maxSeconds);
}

void OfflineIncomePopup::GetIncomeClick()
{
    Claim(1);
}

void OfflineIncomePopup::AdsGetIncomeClick()
{
    RewardedAds::current->ShowRewardedAd(AdsManager::OfflineIncomePlacement, {*this, [this] { Claim(2); }});
}

void OfflineIncomePopup::Claim(int multiplier)
{
    PerformanceTelemetry::Mark("offline_reward_claimed", "multiplier", std::to_string(multiplier));
    // The exchange empties the balance as it pays, so a further claim on the same offer adds
    // nothing.
    Logic::instance->AddMoney(static_cast<float>(multiplier) * std::exchange(incomeValue, 0.0f));
    GUIManager::instance->ShowFlyObject(FlyType::Money);
    CloseClick();
}
