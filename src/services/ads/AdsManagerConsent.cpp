/*
 * Keeps the privacy-options status current through a controller that is created on first use and
 * reports back by events. A refresh needs an initialized SDK; when offline, or after an error
 * worth retrying, it becomes a delayed retry. The pending flag says that a retry is wanted, the
 * scheduled handle that one is waiting to run, and the count limits how many may start before an
 * outcome clears it.
 */
#include "services/ads/AdsManager.h"

#include "base/Log.h"
#include "engine/tween/Tweens.h"

bool AdsManager::IsPrivacyOptionsRequired() const
{
    return privacyOptionsController && privacyOptionsController->IsRequired();
}

bool AdsManager::ShowPrivacyOptions()
{
    return privacyOptionsController && privacyOptionsController->ShowPrivacyOptions();
}

void AdsManager::RefreshPrivacyOptionsStatus()
{
    if (!IsInitialized())
        return;
    if (!IsOnline())
        return RequirePrivacyStatusRetry();
    // The count stays as it is, because RetryPrivacyStatus() raises it just before coming here and
    // the limit depends on it.
    CancelPrivacyStatusRetry();
    EnsurePrivacyOptionsController();
    privacyOptionsController->RequestStatus(GetAdsSdkAppKey(), GetNativeAdsSdkVersion());
}

void AdsManager::EnsurePrivacyOptionsController()
{
    if (privacyOptionsController)
        return;
    PrivacyOptionsController& controller = privacyOptionsController.emplace(GetConsentManager());
    controller.StatusUpdated.Add(*this, &AdsManager::OnPrivacyStatusUpdated);
    controller.AvailabilityChanged.Add(*this, &AdsManager::OnPrivacyAvailabilityChanged);
    controller.PrivacyOptionsClosed.Add(*this, &AdsManager::OnPrivacyOptionsClosed);
    controller.UpdateFailed.Add(*this, &AdsManager::OnPrivacyUpdateFailed);
}

void AdsManager::ReleasePrivacyOptionsController()
{
    // Dispose() takes the controller's handlers off the consent manager, which would otherwise
    // still hold them after the reset.
    if (privacyOptionsController)
        privacyOptionsController->Dispose();
    privacyOptionsController.reset();
}

void AdsManager::OnPrivacyAvailabilityChanged(bool isRequired)
{
    PrivacyOptionsAvailabilityChanged.Raise(isRequired);
}

void AdsManager::OnPrivacyStatusUpdated(ConsentStatus consent, PrivacyOptionsStatus)
{
    // While a form is still to come the count stands, or one that keeps failing would be retried for ever.
    if (consent == ConsentStatus::Required)
        CancelPrivacyStatusRetry();
    else
        ClearPrivacyStatusRetry();
}

void AdsManager::OnPrivacyOptionsClosed(ConsentStatus, PrivacyOptionsStatus, std::optional<ConsentError> error)
{
    if (error && AdsInitializationStateMachine::ShouldRetryPrivacyStatusUpdate(*error))
        RequirePrivacyStatusRetry();
    else
        ClearPrivacyStatusRetry();
}

void AdsManager::OnPrivacyUpdateFailed(ConsentError error)
{
    const std::string name(EnumNames(error).at(static_cast<std::size_t>(error)));
    Log::Warning("Ads SDK privacy status update failed: " + name);
    if (AdsInitializationStateMachine::ShouldRetryPrivacyStatusUpdate(error))
        RequirePrivacyStatusRetry();
}

void AdsManager::RequirePrivacyStatusRetry()
{
    privacyStatusRetryPending = true;
    SchedulePrivacyStatusRetry();
}

void AdsManager::SchedulePrivacyStatusRetry()
{
    // One delayed call waits at a time. When the application is inactive the pending flag stays
    // set, so a later call can still schedule the retry.
    if (scheduledPrivacyStatusRetry || !privacyStatusRetryPending ||
        privacyStatusRetryCount >= PrivacyStatusRetryLimit || !IsApplicationActive())
        return;
    // Online the wait grows with the retries already made: one unit at a count of 0, three at a
    // count of 2. Offline it stays at one unit, since waiting for the network does not raise the
    // count.
    const float delay = PrivacyStatusRetryDelay * static_cast<float>(IsOnline() ? privacyStatusRetryCount + 1 : 1);
    scheduledPrivacyStatusRetry = Tweens::DelayedCall(*this, delay, [this] { RetryPrivacyStatus(); });
}

void AdsManager::RetryPrivacyStatus()
{
    // Released first, because SchedulePrivacyStatusRetry() does nothing while this handle is set.
    scheduledPrivacyStatusRetry = {};
    if (!privacyStatusRetryPending)
        return;
    if (!IsApplicationActive() || !IsOnline())
        return SchedulePrivacyStatusRetry();
    // Lowered before the refresh, which may raise it again if the connection is lost or the
    // request fails.
    privacyStatusRetryPending = false;
    ++privacyStatusRetryCount;
    RefreshPrivacyOptionsStatus();
}

void AdsManager::CancelPrivacyStatusRetry()
{
    scheduledPrivacyStatusRetry.Kill();
    privacyStatusRetryPending = false;
}

void AdsManager::ClearPrivacyStatusRetry()
{
    CancelPrivacyStatusRetry();
    privacyStatusRetryCount = 0;
}
