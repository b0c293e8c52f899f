/*
 * Describes how the game asks for the player's consent to ads. Requests return nothing; their
 * results arrive through the events, so subscribe before requesting. The two statuses are then
 * read from the manager.
 */
#pragma once

#include "base/Event.h"

#include <optional>
#include <string>
#include <string_view>

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class PrivacyOptionsStatus { Unknown, Required, NotRequired };

enum class ConsentError {
    Timeout,
    RequestError,
    ServerError,
    FormCachingFailed,
    FormNotRequested,
    FormAlreadyPresented,
    FormNotRequired,
    FormNotReady,
    InternalError,
    Unspecified,
    ActivityDestroyed,
};

// The parameter only selects the overload. Names are matched by position: FormNotRequired has the
// value 6 and takes the seventh name, "form_not_required". A new error needs its name at the same
// place and a larger array size.
constexpr std::array<std::string_view, 11> EnumNames(ConsentError)
{
    return {"timeout", "request_error", "server_error", "form_caching_failed", "form_not_requested",
        "form_already_presented", "form_not_required", "form_not_ready", "internal_error", "unspecified",
        "activity_destroyed"};
}

struct ConsentRequest {
    std::string appKey;
    bool isUnderAgeOfConsent = false;
    std::string sdkName;
    std::string sdkVersion;
};

/// The ads SDK's consent module. Each request is answered later, by one of the events.
class ConsentManager {
public:
    virtual ~ConsentManager() = default;

    Event<> ConsentInfoUpdateSucceeded;
    Event<ConsentError> ConsentInfoUpdateFailed;
    // Holds no value when the form was dismissed without an error.
    Event<std::optional<ConsentError>> ConsentFormDismissed;

    /// Both are unknown until an update has succeeded.
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsStatus GetPrivacyOptionsStatus() const = 0;

    virtual void RequestConsentInfoUpdate(const ConsentRequest& request) = 0;
    virtual void LoadAndShowConsentFormIfRequired() = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
};
