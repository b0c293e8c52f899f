#pragma once

#include "base/Event.h"

#include <string>

/// What becomes of rewarded videos. Every call comes on the main thread, never from inside a call to the SDK.
class RewardedVideoListener {
public:
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoFinished(double amount, const std::string& name) = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;

protected:
    ~RewardedVideoListener() = default;
};

struct AdsInitializationResult {
    std::vector<std::string> errors;
};

/// The source of rewarded videos, the only kind of ad that the game shows.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// Raised some time after Initialize(), also when that went wrong.
    Event<const AdsInitializationResult&> Initialized;

    virtual std::string GetName() const = 0;
    virtual std::string GetNativeVersion() const = 0;

    virtual void SetRewardedVideoListener(Ref<RewardedVideoListener> listener) = 0;
    virtual void Initialize(const std::string& appKey) = 0;

    virtual bool IsLoaded() const = 0;
    virtual bool CanShow(const std::string& placement) const = 0;
    /// False when the SDK refuses, in which case the listener hears nothing.
    virtual bool Show(const std::string& placement) = 0;
};
