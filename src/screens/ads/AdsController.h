#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

enum class AdsState { Start, Delay, ReadyToShow, Show, ReadyToHide };

/// An offer that comes and goes by game time. It stands still while the tutorial holds offers back.
class AdsController : public Component {
public:
    static constexpr float RewardedUnavailableRetryDelay = 30;

    /// What is shown and hidden. The controller's own object stays active.
    Ref<GameObject> button;
    // In seconds: the wait for the first offer, the pause after each, and how long each stays.
    float startDelay = 60;
    float delayMax = 0;
    float showTimeMax = 0;

    /// Shows the offer, for that many seconds from now.
    void UpdateShowTime(float newMax);
    void ForceClose() { state = AdsState::ReadyToHide; }
    AdsState GetState() const { return state; }

protected:
    void Update() override { UpdateState(); }
    void UpdateState();
    virtual bool CanShowOffer() const { return true; }

    Callback<> startAction;
    Callback<> endAction;

private:
    void Wait(float seconds);
    void TryOffer();
    void EndOffer();
    void CountDown(float& timer, AdsState next);

    AdsState state = AdsState::Start;
    float delay = 1;
    float showTime = 0;
};
