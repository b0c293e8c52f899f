/*
 * Keeps the progress of the SDK's start in one value. The Try methods make a move and return true,
 * or return false and leave the state as it was; the static methods depend on their arguments
 * alone.
 */
#pragma once

#include "platform/services/ConsentManager.h"

// The order matters, because the states are compared with >=.
enum class AdsInitializationState { NotStarted, Scheduled, Initializing, Initialized };

enum class NetworkReachability { NotReachable, Reachable };

/// How far the ads SDK's start has come. There is no way back from Initializing.
class AdsInitializationStateMachine {
public:
    AdsInitializationState State() const { return state; }

    bool TrySchedule();
    void CancelSchedule();
    bool TryBeginInitialization();
    void CompleteInitialization() { state = AdsInitializationState::Initialized; }

    static bool HasInternetConnection(NetworkReachability reachability);
    static bool ShouldRetryPrivacyStatusUpdate(ConsentError error);
    static bool ShouldRequestTrackingAuthorization(
        bool explicitRequestEligible, std::string_view trackingAuthorizationStatus);

private:
    AdsInitializationState state = AdsInitializationState::NotStarted;
};
