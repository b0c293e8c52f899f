/*
 * Brings the ads SDK up once a level is ready, the application is active and the network is there.
 * Scheduled and direct requests meet in RequestInitialization(), which either defers the start or
 * begins it. A start may first ask for tracking permission, then goes on to InitializeSdk() and
 * finally to the result handler, which reports the outcome and refreshes the privacy status. A
 * deferred request waits in the pending flag and its reason until TryInitializePending() takes it
 * up.
 */
#include "services/ads/AdsManager.h"

#include "base/Log.h"
#include "base/text/Utf8.h"
#include "base/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "services/Shielded.h"
#include "services/analytics/MyAnalytics.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/ports/TutorialGates.h"

void AdsManager::HandleLevelReady(bool tutorialCompleteAtSessionStart)
{
    if (StoreScreenshotRuntimeMode::IsActive())
        return;
    // The exchange returns the old flag, so the first call stores the value and later levels
    // cannot overwrite what held at the start of the session.
    if (!std::exchange(sessionAttEligibilityCaptured, true))
        explicitAttRequestEligible = tutorialCompleteAtSessionStart;
    levelReady = true;
    if (TutorialGates::IsAdsInitializationUnlocked())
        ScheduleInitialization(ReturningInitializationDelay, "session_started_after_tutorial_gate");
    // A request deferred because no level was ready can go ahead now, which is why levelReady is
    // set first.
    TryInitializePending();
}

void AdsManager::ScheduleInitialization(float delay, const std::string& reason)
{
    if (!initializationState.TrySchedule())
        return;
    scheduledInitialization = Tweens::DelayedCall(*this, delay, [this, reason] {
        // Both the handle and the schedule are released before the request. If the state were
        // still Scheduled and a tracking request due, RequestInitialization() would just log that
        // it is waiting, with no call left to wait for.
        scheduledInitialization = {};
        initializationState.CancelSchedule();
        RequestInitialization(reason);
    });
}

void AdsManager::CancelScheduledInitialization()
{
    scheduledInitialization.Kill();
    initializationState.CancelSchedule();
}

void AdsManager::RequestInitialization(const std::string& reason)
{
    // Relies on the order of the enum: Initializing and the states after it turn the request away.
    if (StoreScreenshotRuntimeMode::IsActive() || InitializationState() >= AdsInitializationState::Initializing)
        return;
    // A due tracking request keeps to the scheduled delay. Without one, a direct request replaces
    // the schedule and goes on at once.
    if (InitializationState() == AdsInitializationState::Scheduled && IsTrackingRequestDue())
        return Log::Info("[Privacy][ATT] Waiting for the scheduled initialization delay");
    CancelScheduledInitialization();
    if (!levelReady || !IsApplicationActive() || !IsOnline())
        DeferInitialization(reason);
    else if (initializationState.TryBeginInitialization())
        BeginInitialization(reason);
}

bool AdsManager::IsTrackingRequestDue() const
{
    return AdsInitializationStateMachine::ShouldRequestTrackingAuthorization(
        explicitAttRequestEligible, GetTrackingAuthorizationStatus());
}

void AdsManager::BeginInitialization(const std::string& reason)
{
    initializationReason = Utf8::IsBlank(reason) ? "unknown" : reason;
    // This start now stands for any deferred request as well, which would otherwise be taken up
    // again later.
    initializationPending = false;
    pendingInitializationReason.clear();
    if (!IsTrackingRequestDue())
        return InitializeSdk();
    Log::Info("[Privacy][ATT] Explicit request started before the ads SDK's initialization");
    // The SDK start continues in the completion handler whatever the answer is, since the status
    // is only logged there.
    RequestTrackingAuthorization({*this, &AdsManager::OnTrackingAuthorizationCompleted});
}

void AdsManager::OnTrackingAuthorizationCompleted(const std::string& status)
{
    Log::Info("[Privacy][ATT] Explicit request completed: " + status);
    if (InitializationState() == AdsInitializationState::Initializing)
        InitializeSdk();
}

void AdsManager::DeferInitialization(const std::string& reason)
{
    // The first reason is kept while a request is pending; later ones are dropped.
    if (!std::exchange(initializationPending, true))
        pendingInitializationReason = reason;
    ScheduleConnectivityRetry();
}

void AdsManager::ScheduleConnectivityRetry()
{
    if (scheduledConnectivityRetry || !CanInitializePending())
        return;
    scheduledConnectivityRetry = Tweens::DelayedCall(*this, ConnectivityRetryDelay, [this] {
        scheduledConnectivityRetry = {};
        TryInitializePending();
    });
}

void AdsManager::TryInitializePending()
{
    if (!CanInitializePending())
        return;
    if (!IsOnline())
        return ScheduleConnectivityRetry();
    // Cleared before the request, and the exchange empties the reason before the call runs.
    // RequestInitialization() may defer again, and what it then stores must not be wiped.
    initializationPending = false;
    scheduledConnectivityRetry.Kill();
    RequestInitialization(std::exchange(pendingInitializationReason, {}));
}

void AdsManager::InitializeSdk()
{
    Log::Info("Ads SDK initialization started: " + initializationReason);
    // Taken before Initialize(), because the result handler measures the elapsed time from it.
    initializationStartedRealtime = Clock::RealTime();
    const std::string appKey = GetAdsSdkAppKey();
    Sdk().SetRewardedVideoListener(this);
    callbacksRegistered = true;
    // Removing the handler before adding it keeps it registered once if this runs again.
    Sdk().Initialized.Remove(*this, &AdsManager::OnInitializationFinished);
    Sdk().Initialized.Add(*this, &AdsManager::OnInitializationFinished);
    Sdk().Initialize(appKey);
}

void AdsManager::OnInitializationFinished(const AdsInitializationResult& result)
{
    initializationState.CompleteInitialization();
    LogAdsInitializationResult(result);
    Log::Info("Ads SDK initialization finished");
    // Comes after CompleteInitialization(), since the refresh returns at once unless
    // IsInitialized() holds.
    RefreshPrivacyOptionsStatus();
}

void AdsManager::LogAdsInitializationResult(const AdsInitializationResult& result) const
{
    if (!MyAnalytics::Instance)
        return;
    const double elapsed = std::max(0.0, Clock::RealTime() - initializationStartedRealtime);
    Shielded("Ads initialization analytics failed: ", [&] {
        MyAnalytics::Instance->AdsInitializationResult(
            initializationReason, result.errors.empty(), elapsed, static_cast<int>(result.errors.size()));
    });
}
