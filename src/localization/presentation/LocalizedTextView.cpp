/*
 * Adapts the presenter to screens that hold plain graphics: it casts each graphic to a RichText,
 * supplies the current language and passes the request on. The status goes through the failure log
 * and then back to the caller unchanged, so callers may ignore it without losing the error.
 */
#include "localization/presentation/LocalizedTextView.h"

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "engine/text/RichText.h"
#include "localization/LocalizationService.h"

#include <fmt/core.h>

namespace {

Ref<RichText> AsRenderer(const Ref<Graphic>& graphic)
{
    // A null graphic and one of another type both become null here, which the presenter answers
    // with MissingRenderer.
    return dynamic_cast<RichText*>(graphic.Get());
}

/// Empty once the service has been destroyed.
std::string_view CurrentLocalizationId()
{
    const Ref<LocalizationService> service = LocalizationService::Instance();
    // With a valid renderer, the empty ID comes back from the presenter as MissingLocalizationId,
    // so presenting without the service ends in a logged failure.
    return service ? service->Localization() : std::string_view();
}

} // namespace

LocalizedTextPresentationStatus LocalizedTextView::Present(const Ref<Graphic>& graphic, const Component* owner,
    std::string_view fieldName, std::string_view logicalText, LocalizedTextDirectionPolicy directionPolicy)
{
    const auto status =
        LocalizedTextPresenter::Present(AsRenderer(graphic), CurrentLocalizationId(), logicalText, directionPolicy);
    LogFailure(status, owner, fieldName);
    return status;
}

LocalizedTextPresentationStatus LocalizedTextView::FormatAndPresent(const Ref<Graphic>& graphic, const Component* owner,
    std::string_view fieldName, std::string_view format, LocalizedTextDirectionPolicy directionPolicy,
    const std::vector<LocalizedTextSegment>& segments)
{
    const auto status = LocalizedTextPresenter::FormatAndPresent(
        AsRenderer(graphic), CurrentLocalizationId(), format, directionPolicy, segments);
    LogFailure(status, owner, fieldName);
    return status;
}

void LocalizedTextView::Release(const std::vector<Ref<Graphic>>& graphics)
{
    // The results are dropped: a graphic that had nothing to release is no error.
    for (const Ref<Graphic>& graphic : graphics)
        LocalizedTextPresenter::Release(AsRenderer(graphic));
}

void LocalizedTextView::LogFailure(
    LocalizedTextPresentationStatus status, const Component* owner, std::string_view fieldName)
{
    // The owner is tested first because typeid on a dereferenced null pointer throws. Without an
    // owner, a field "title" gives "LocalizedTextView: failed to present title: MissingRenderer."
    if (IsFailure(status))
        Log::Error(fmt::format("{}: failed to present {}: {}.", owner ? TypeName(typeid(*owner)) : "LocalizedTextView",
            fieldName, ToString(status)));
}
