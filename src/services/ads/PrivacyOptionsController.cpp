/*
 * Turns the consent manager's callbacks into the controller's own events and keeps the flags that
 * decide what may be asked next. RequestStatus() starts an update, and its success may lead on to
 * the first consent form. Dispose() must run while the consent manager still exists, because it
 * removes the handlers that the constructor added.
 */
#include "services/ads/PrivacyOptionsController.h"

#include "base/Exceptions.h"
#include "platform/Platform.h"
#include "platform/services/AdsSdk.h"

PrivacyOptionsController::PrivacyOptionsController(ConsentManager* consentManager) : consentManager(consentManager)
{
    if (!consentManager)
        throw ArgumentException("The argument consentManager is missing.", "consentManager");
    consentManager->ConsentInfoUpdateSucceeded.Add(*this, &PrivacyOptionsController::OnUpdateSucceeded);
    consentManager->ConsentInfoUpdateFailed.Add(*this, &PrivacyOptionsController::OnUpdateFailed);
    consentManager->ConsentFormDismissed.Add(*this, &PrivacyOptionsController::OnFormDismissed);
}

void PrivacyOptionsController::RequestStatus(const std::string& appKey, const std::string& sdkVersion)
{
    if (requestInProgress || requestCompleted)
        return;
    // Set before the call, so that an answer arriving from inside it can still clear the flag.
    requestInProgress = true;
    consentManager->RequestConsentInfoUpdate(
        {.appKey = appKey, .sdkName = Platform::Current().ads->GetName(), .sdkVersion = sdkVersion});
}

bool PrivacyOptionsController::ShowPrivacyOptions()
{
    if (!isRequired)
        return false;
    consentManager->ShowPrivacyOptionsForm();
    return true;
}

void PrivacyOptionsController::Dispose()
{
    consentManager->ConsentInfoUpdateSucceeded.RemoveAll(*this);
    consentManager->ConsentInfoUpdateFailed.RemoveAll(*this);
    consentManager->ConsentFormDismissed.RemoveAll(*this);
}

void PrivacyOptionsController::OnUpdateSucceeded()
{
    requestInProgress = false;
    requestCompleted = true;
    // Lets OnFormDismissed() tell this first form from one opened later through
    // ShowPrivacyOptions().
    initialConsentFormPending = consentManager->GetConsentStatus() == ConsentStatus::Required;
    AnnounceAvailability();
    StatusUpdated.Raise(consentManager->GetConsentStatus(), consentManager->GetPrivacyOptionsStatus());
    // Comes last, so that listeners have the new status before the form can be shown or dismissed.
    if (initialConsentFormPending)
        consentManager->LoadAndShowConsentFormIfRequired();
}

void PrivacyOptionsController::OnUpdateFailed(ConsentError cause)
{
    requestInProgress = requestCompleted = isRequired = false;
    AvailabilityChanged.Raise(false);
    // The flags are already cleared here, so a listener that calls RequestStatus() again is not
    // turned away.
    UpdateFailed.Raise(cause);
}

void PrivacyOptionsController::OnFormDismissed(std::optional<ConsentError> error)
{
    // The exchange ends the first-form phase with or without an error. An error in that form
    // allows a new request; an error in a later form leaves requestCompleted alone.
    if (std::exchange(initialConsentFormPending, false) && error)
        requestCompleted = false;
    AnnounceAvailability();
    PrivacyOptionsClosed.Raise(consentManager->GetConsentStatus(), consentManager->GetPrivacyOptionsStatus(), error);
}

void PrivacyOptionsController::AnnounceAvailability()
{
    isRequired = consentManager->GetPrivacyOptionsStatus() == PrivacyOptionsStatus::Required;
    AvailabilityChanged.Raise(isRequired);
}
