/*
 * Ties the ads service to the application's life: it claims the single instance, reacts to pause
 * and focus, and undoes everything on destruction. The remaining methods pass questions on to the
 * platform's services, several of them virtual so that a variant can answer instead.
 */
#include "services/ads/AdsManager.h"

#include "engine/scene/SingleInstance.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "services/ads/IosTrackingAuthorizationStatus.h"
#include "services/analytics/MyAnalytics.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/sound/AudioManager.h"

void AdsManager::Awake()
{
    // A second instance leaves before it can replace RewardedAds::current.
    if (!ClaimInstance(instance, *this))
        return;
    RewardedAds::current = this;
    GetObject().KeepAcrossScenes();
}

void AdsManager::Start()
{
    if (MyAnalytics::Instance && MyAnalytics::Instance->IsReady())
        ReportInterruptedRewardedAttempt();
}

void AdsManager::OnApplicationPause(bool paused)
{
    // Stored before the call below, so that IsApplicationActive() already gives the new answer
    // there.
    applicationPaused = paused;
    HandleActivityChange(!paused);
    // The sound manager unmutes on every resume, but a video drawn by the game may still be on.
    if (!paused && (rewardedAdInProgress || rewardedAdWasShown))
        PauseSound(true);
}

void AdsManager::OnApplicationFocus(bool focused)
{
    applicationFocused = focused;
    HandleActivityChange(focused);
}

// Pause and focus both lead here, so a gain of one does not prove that the application is active:
// it may have resumed without focus.
void AdsManager::HandleActivityChange(bool gained)
{
    if (gained) {
        TryInitializePending();
        SchedulePrivacyStatusRetry();
    } else {
        // Only the timers stop. What is pending stays marked, so the next gain can take it up
        // again.
        scheduledConnectivityRetry.Kill();
        scheduledPrivacyStatusRetry.Kill();
    }
}

void AdsManager::OnDestroy()
{
    // A duplicate must not clear the pointers and the listener of the instance that lives on.
    if (instance != this)
        return;
    CancelScheduledInitialization();
    scheduledConnectivityRetry.Kill();
    ClearPrivacyStatusRetry();
    // Gives the sound back if a video was under way.
    AbandonRewardedAttempt();
    Sdk().Initialized.Remove(*this, &AdsManager::OnInitializationFinished);
    ReleasePrivacyOptionsController();
    // The listener is taken away only if this object had registered it.
    if (std::exchange(callbacksRegistered, false))
        Sdk().SetRewardedVideoListener(nullptr);
    RewardedAds::current = nullptr;
    instance = nullptr;
}

void AdsManager::ShowAdsNotReadyWarning()
{
    if (LevelScreens::current)
        LevelScreens::current->ShowWarningPopup(WarningType::Ads_not_ready);
}

ConsentManager* AdsManager::GetConsentManager() const
{
    return Platform::Current().consent.get();
}

std::string AdsManager::GetNativeAdsSdkVersion() const
{
    return Sdk().GetNativeVersion();
}

std::string AdsManager::GetTrackingAuthorizationStatus() const
{
    return IosTrackingAuthorizationStatus::GetAnalyticsValue();
}

void AdsManager::RequestTrackingAuthorization(const Callback<const std::string&>& completion)
{
    IosTrackingAuthorizationStatus::RequestAuthorization(completion);
}

NetworkReachability AdsManager::GetInternetReachability() const
{
    return Platform::Current().host->IsOnline() ? NetworkReachability::Reachable : NetworkReachability::NotReachable;
}

bool AdsManager::CanShowRewardedPlacement(const std::string& placement) const
{
    // CanShow() is asked only once a video is loaded.
    return Sdk().IsLoaded() && Sdk().CanShow(placement);
}

bool AdsManager::TryShowRewardedPlacement(const std::string& placement)
{
    return Sdk().Show(placement);
}

bool AdsManager::IsOnline() const
{
    return AdsInitializationStateMachine::HasInternetConnection(GetInternetReachability());
}

AdsSdk& AdsManager::Sdk()
{
    return *Platform::Current().ads;
}

void AdsManager::PauseSound(bool paused)
{
    // Without an audio manager there is nothing to pause, for instance while the application shuts
    // down.
    if (AudioManager::instance)
        AudioManager::instance->PauseSound(paused);
}
