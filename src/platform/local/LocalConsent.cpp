/*
 * Runs the consent flow on a local form and keeps the answer in a record file.
 * RequestConsentInfoUpdate has to succeed first; until then both statuses are unknown and no form
 * opens. Showing a form ends in Dismiss, whether through an obstacle, a forced answer or the
 * player's own, and Dismiss raises its event through Later.
 */
#include "platform/local/LocalConsent.h"

#include "platform/local/LocalPlatform.h"
#include "platform/services/SheetPresenter.h"

LocalConsent::LocalConsent(LocalPlatform& platform) : LocalService(platform), record(*platform.files, File) {}

ConsentStatus LocalConsent::GetConsentStatus() const
{
    if (!updated)
        return ConsentStatus::Unknown;
    // Comes before the record, so this outcome hides a saved answer without erasing it.
    if (forced.consent == ConsentOutcome::NotRequired)
        return ConsentStatus::NotRequired;
    return record->answered ? ConsentStatus::Obtained : ConsentStatus::Required;
}

PrivacyOptionsStatus LocalConsent::GetPrivacyOptionsStatus() const
{
    if (!updated)
        return PrivacyOptionsStatus::Unknown;
    return forced.consent == ConsentOutcome::NotRequired ? PrivacyOptionsStatus::NotRequired
                                                         : PrivacyOptionsStatus::Required;
}

void LocalConsent::RequestConsentInfoUpdate(const ConsentRequest&)
{
    Later([this] {
        // Being offline with no forced error is reported as RequestError. A failure does not reset
        // `updated` from an earlier success.
        if (!IsOnline() || forced.consentUpdateError)
            return ConsentInfoUpdateFailed.Raise(forced.consentUpdateError.value_or(ConsentError::RequestError));
        updated = true;
        ConsentInfoUpdateSucceeded.Raise();
    });
}

void LocalConsent::LoadAndShowConsentFormIfRequired()
{
    // `updated` is tested too because Unknown also differs from Required: without it, a call
    // before the update would be dismissed as a success instead of with FormNotRequested.
    if (updated && GetConsentStatus() != ConsentStatus::Required)
        Dismiss(std::nullopt);
    else
        ShowPrivacyOptionsForm();
}

void LocalConsent::ShowPrivacyOptionsForm()
{
    if (const std::optional<ConsentError> obstacle = FindObstacle())
        return Dismiss(obstacle);
    // FindObstacle has already ruled out NotRequired, so only Accept and Decline get here, and
    // anything but Accept is a refusal.
    if (forced.consent != ConsentOutcome::Ask)
        return Conclude(forced.consent == ConsentOutcome::Accept);
    form.emplace(platform.sheets, [this](std::optional<bool> allowed) { Conclude(allowed); });
    platform.sheets->ShowConsentForm(form->Answer());
}

std::optional<bool> LocalConsent::GetAnswer() const
{
    return record->answered ? std::optional(record->allowed) : std::nullopt;
}

void LocalConsent::Poll()
{
    if (form)
        form->EndIfAbandoned();
}

// The first obstacle found wins, so a forced form error shows only once the update is done, no
// form is open and consent is required.
std::optional<ConsentError> LocalConsent::FindObstacle() const
{
    if (!updated)
        return ConsentError::FormNotRequested;
    if (form && form->IsOpen())
        return ConsentError::FormAlreadyPresented;
    if (forced.consent == ConsentOutcome::NotRequired)
        return ConsentError::FormNotRequired;
    // Nobody may answer this one for the player.
    if (!forced.consentFormError && forced.consent == ConsentOutcome::Ask && !platform.sheets)
        return ConsentError::FormNotReady;
    return forced.consentFormError;
}

void LocalConsent::Conclude(std::optional<bool> allowed)
{
    // No answer came, so the record stays as it was and a player who had not answered can be asked
    // again.
    if (!allowed)
        return Dismiss(ConsentError::ActivityDestroyed);
    // Stored before the event is raised, so a handler that asks for the status sees the new
    // answer.
    record.Update([&](Record& changed) { changed = {.answered = true, .allowed = *allowed}; });
    Dismiss(std::nullopt);
}

void LocalConsent::Dismiss(std::optional<ConsentError> error)
{
    Later([this, error] { ConsentFormDismissed.Raise(error); });
}
