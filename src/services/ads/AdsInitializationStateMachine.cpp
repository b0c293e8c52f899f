/*
 * Guards the steps of the ads SDK's start, so that a repeated or late request changes nothing, and
 * answers three questions that need no state.
 */
#include "services/ads/AdsInitializationStateMachine.h"

#include "services/ads/IosTrackingAuthorizationStatus.h"

using enum AdsInitializationState;

bool AdsInitializationStateMachine::TrySchedule()
{
    if (state != NotStarted)
        return false;
    state = Scheduled;
    return true;
}

void AdsInitializationStateMachine::CancelSchedule()
{
    // A cancel that comes after the start has begun leaves the state alone.
    if (state == Scheduled)
        state = NotStarted;
}

bool AdsInitializationStateMachine::TryBeginInitialization()
{
    // Relies on the order of the enum: NotStarted and Scheduled may both begin, so a schedule is
    // not required.
    if (state >= Initializing)
        return false;
    state = Initializing;
    return true;
}

bool AdsInitializationStateMachine::HasInternetConnection(NetworkReachability reachability)
{
    return reachability != NetworkReachability::NotReachable;
}

bool AdsInitializationStateMachine::ShouldRetryPrivacyStatusUpdate(ConsentError error)
{
    // Relies on the order of ConsentError: FormCachingFailed and the values before it are worth
    // another try.
    return error <= ConsentError::FormCachingFailed;
}

bool AdsInitializationStateMachine::ShouldRequestTrackingAuthorization(
    bool explicitRequestEligible, std::string_view trackingAuthorizationStatus)
{
    return explicitRequestEligible &&
        trackingAuthorizationStatus == IosTrackingAuthorizationStatus::NotDeterminedAnalyticsValue;
}
