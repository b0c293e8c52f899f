/*
 * Runs an offer as a small state machine that takes one step per `UpdateState`. `Start` leads to
 * `Delay`, then `ReadyToShow`, `Show` and `ReadyToHide`, and from there back to `Delay`. While
 * `Logic` is absent or holds offers back, no step is taken and the timers keep their values.
 */
#include "screens/ads/AdsController.h"

#include "base/time/Clock.h"
#include "simulation/Logic.h"

void AdsController::UpdateShowTime(float newMax)
{
    showTime = newMax;
    state = AdsState::Show;
    button->SetActive(true);
}

void AdsController::UpdateState()
{
    if (!Logic::instance || !Logic::instance->CanShowDynamicAdOffers())
        return;
    switch (state) {
    case AdsState::Start: return Wait(startDelay);
    case AdsState::Delay: return CountDown(delay, AdsState::ReadyToShow);
    case AdsState::ReadyToShow: return TryOffer();
    case AdsState::Show: return CountDown(showTime, AdsState::ReadyToHide);
    case AdsState::ReadyToHide: return EndOffer();
    }
}

void AdsController::Wait(float seconds)
{
    delay = seconds;
    state = AdsState::Delay;
}

void AdsController::TryOffer()
{
    if (CanShowOffer()) {
        // The action runs before the state becomes `Show`, and the line after it sets the show
        // time, replacing one that the action may have set.
        startAction();
        UpdateShowTime(showTimeMax);
    } else {
        button->SetActive(false);
        Wait(RewardedUnavailableRetryDelay);
    }
}

void AdsController::EndOffer()
{
    button->SetActive(false);
    endAction();
    Wait(delayMax);
}

void AdsController::CountDown(float& timer, AdsState next)
{
    timer -= Clock::DeltaTime();
    // The timer has to fall below zero, so one set to 0 runs out on the next step in which time
    // has passed.
    if (timer < 0)
        state = next;
}
