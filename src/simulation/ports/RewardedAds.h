#pragma once

#include "base/Event.h"

#include <string>

/// What the model asks of the ads service. It works without one.
class RewardedAds {
public:
    /// Set by the implementer when it wakes.
    static inline Ref<RewardedAds> current;

    virtual void HandleLevelReady(bool tutorialCompleteAtLevelStart) = 0;
    /// The callback runs at most once, when the reward has been earned.
    virtual void ShowRewardedAd(const std::string& placement, Callback<> rewardCallback) = 0;

protected:
    virtual ~RewardedAds() = default;
};
