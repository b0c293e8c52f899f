#pragma once

#include "platform/services/ConsentManager.h"

/// Asks the consent module for the player's status, lets it show the first form, and tracks whether the settings
/// must offer privacy options.
class PrivacyOptionsController : public Trackable {
public:
    /// The module must outlive the controller. Throws ArgumentException without one.
    explicit PrivacyOptionsController(ConsentManager* consentManager);
    virtual ~PrivacyOptionsController() = default;

    Event<bool> AvailabilityChanged;
    Event<ConsentStatus, PrivacyOptionsStatus> StatusUpdated;
    Event<ConsentStatus, PrivacyOptionsStatus, std::optional<ConsentError>> PrivacyOptionsClosed;
    Event<ConsentError> UpdateFailed;

    bool IsRequired() const { return isRequired; }

    /// Ignored while a request runs, and after one has succeeded, unless the first form then failed.
    void RequestStatus(const std::string& appKey, const std::string& sdkVersion);
    /// False when privacy options are not required.
    bool ShowPrivacyOptions();

    virtual void Dispose();

private:
    void OnUpdateSucceeded();
    void OnUpdateFailed(ConsentError cause);
    void OnFormDismissed(std::optional<ConsentError> error);
    void AnnounceAvailability();

    ConsentManager* consentManager;
    bool requestInProgress = false;
    bool requestCompleted = false;
    bool initialConsentFormPending = false;
    bool isRequired = false;
};
