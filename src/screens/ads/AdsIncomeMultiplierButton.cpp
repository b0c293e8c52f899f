/*
 * Drives the income boost tab, which is either an offer without a timer or a countdown of a
 * running boost. A tap opens the ad popup, and its reward calls `StartBoost`, which sets the end
 * time and turns the tab into a countdown. `FollowBoost` compares the tab with that end time about
 * once a second and corrects it, so `Logic` decides whether a boost is running.
 */
#include "screens/ads/AdsIncomeMultiplierButton.h"

#include "base/time/Clock.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "screens/ads/AdsIntegration.h"
#include "screens/ads/OfferMotion.h"
#include "screens/common/UiClick.h"
#include "services/ads/AdsManager.h"
#include "simulation/Logic.h"
#include "simulation/sound/AudioManager.h"

#include <fmt/core.h>

namespace {

// Zero or negative once the boost has ended.
TimeSpan GetBoostTimeLeft()
{
    return Logic::instance->GetIncomeMultiplyerEndTime() - DateTime::Now();
}

} // namespace

void AdsIncomeMultiplierButton::Click()
{
    AudioManager::PlaySound("click");
    ReportUiClick("income_multiplier_button");
    // During a boost a tap still clicks and is reported, but opens no second offer.
    if (!Logic::instance->IsIncomeMultiplierActive())
        AdsIntegration::instance->ShowMultiplyerAds({*this, &AdsIncomeMultiplierButton::StartBoost});
}

void AdsIncomeMultiplierButton::Awake()
{
    anim = OfferMotion::PrepareSlideIn(*RectTransform::Of(GetObject()));
    startAction = {*this, &AdsIncomeMultiplierButton::Show};
    endAction = {*this, [this] { anim.Complete(); }};
}

void AdsIncomeMultiplierButton::Update()
{
    timerLabelUpdateTime -= Clock::DeltaTime();
    // The timer starts below zero, so the first check comes as soon as `Logic` exists. It runs
    // before `UpdateState`, which then works with the corrected state.
    if (timerLabelUpdateTime < 0 && Logic::instance) {
        timerLabelUpdateTime = 1;
        FollowBoost();
    }
    UpdateState();
}

bool AdsIncomeMultiplierButton::CanShowOffer() const
{
    return AdsManager::instance && AdsManager::instance->IsRewardedReady(AdsManager::IncomeMultiplierPlacement);
}

void AdsIncomeMultiplierButton::Show()
{
    anim.Restart();
    // A hidden timer is what marks the tab as an offer; `IsTimerShown` relies on this to tell it
    // from a countdown.
    timer->GetObject().SetActive(false);
    OfferMotion::Wiggle(*wiggleObject);
}

void AdsIncomeMultiplierButton::StartBoost()
{
    Logic::instance->SetIncomeMultiplyerEndTime();
    SetTimer();
}

void AdsIncomeMultiplierButton::SetTimer()
{
    timer->GetObject().SetActive(true);
    // The tab stays for as long as the boost lasts: with 90 seconds left, the show time becomes
    // 90.
    UpdateShowTime(static_cast<float>(GetBoostTimeLeft().TotalSeconds()));
    // Makes the next `Update` write the label at once instead of up to a second later.
    timerLabelUpdateTime = -1;
    OfferMotion::StopWiggle(*wiggleObject);
}

void AdsIncomeMultiplierButton::FollowBoost()
{
    const TimeSpan left = GetBoostTimeLeft();
    if (left > TimeSpan()) {
        // A boost can be running while the tab is hidden. It is then slid in and given its timer
        // without a video.
        if (GetState() != AdsState::Show)
            Show();
        if (!IsTimerShown())
            SetTimer();
        timer->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
    } else if (GetState() == AdsState::Show && IsTimerShown()) {
        // The boost is over but its countdown is still up. A show time of 0 lets the controller
        // run out and close the tab the usual way, including `endAction`. An offer without a timer
        // is left to its own show time.
        UpdateShowTime(0);
    }
}

bool AdsIncomeMultiplierButton::IsTimerShown() const
{
    return timer->GetObject().IsActiveSelf();
}
