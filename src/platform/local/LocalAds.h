#pragma once

#include "platform/local/LocalService.h"
#include "platform/local/OpenSheet.h"
#include "platform/services/AdsSdk.h"

/// Rewarded "videos" that the game draws itself. Nothing is fetched or reported, so it needs no app key.
class LocalAds : public AdsSdk, LocalService {
public:
    static constexpr float VideoSeconds = 5;
    /// How long a video with a forced outcome lasts.
    static constexpr double ForcedVideoSeconds = 0.5;

    explicit LocalAds(LocalPlatform& platform) : LocalService(platform) {}

    std::string GetName() const override { return "LocalAds"; }
    std::string GetNativeVersion() const override { return "1.0"; }
    void SetRewardedVideoListener(Ref<RewardedVideoListener> value) override { listener = std::move(value); }
    void Initialize(const std::string& appKey) override;
    bool IsLoaded() const override { return loaded.value_or(false); }
    bool CanShow(const std::string& placement) const override;
    bool Show(const std::string& placement) override;

    /// Loads the next video when there is none, and notices a sheet that has gone.
    void Poll();

private:
    void Present();
    void PlayForced();
    void Play(bool reportsFinish, bool closesFinished, double delay = 0);
    void TellFinished(double delay = 0);
    void TellClosed(bool finished, double delay = 0);
    void Tell(std::function<void(RewardedVideoListener&)> tell, double delay = 0);

    Ref<RewardedVideoListener> listener;
    bool initialized = false;
    /// Nothing until the next video has been asked for.
    std::optional<bool> loaded;
    std::optional<OpenSheet> sheet;
    bool watched = false;
};
