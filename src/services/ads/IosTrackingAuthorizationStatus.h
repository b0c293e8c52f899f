/*
 * Turns tracking-permission codes into analytics strings, and answers an authorization request
 * with the fixed value "not_applicable" without asking the player.
 */
#pragma once

#include "base/Event.h"

#include <string>

/// The player's permission to be tracked, which none of the game's platforms asks for.
struct IosTrackingAuthorizationStatus {
    // Has no case in ToAnalyticsValue() and, like an unknown number, takes the default.
    static constexpr int NotApplicable = -1;
    static constexpr int NotDetermined = 0;
    static constexpr int Restricted = 1;
    static constexpr int Denied = 2;
    static constexpr int Authorized = 3;
    static constexpr const char* NotDeterminedAnalyticsValue = "not_determined";

    static std::string ToAnalyticsValue(int status)
    {
        switch (status) {
        case NotDetermined: return NotDeterminedAnalyticsValue;
        case Restricted: return "restricted";
        case Denied: return "denied";
        case Authorized: return "authorized";
        default: return "not_applicable";
        }
    }

    static std::string GetAnalyticsValue() { return ToAnalyticsValue(NotApplicable); }

    static void RequestAuthorization(const Callback<const std::string&>& completion)
    {
        // Runs before RequestAuthorization() returns, so the caller must have its state ready
        // before calling.
        completion(GetAnalyticsValue());
    }
};
