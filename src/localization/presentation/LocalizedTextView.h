#pragma once

#include "localization/presentation/LocalizedTextPresenter.h"

class Component;
class Graphic;

/// Presents a screen's texts in the current language. A failure is logged with the owner's type and the field's name.
/// A graphic that is not a RichText counts as missing.
namespace LocalizedTextView {

LocalizedTextPresentationStatus Present(const Ref<Graphic>& graphic, const Component* owner, std::string_view fieldName,
    std::string_view logicalText, LocalizedTextDirectionPolicy directionPolicy = LocalizedTextDirectionPolicy::Locale);

LocalizedTextPresentationStatus FormatAndPresent(const Ref<Graphic>& graphic, const Component* owner,
    std::string_view fieldName, std::string_view format, LocalizedTextDirectionPolicy directionPolicy,
    const std::vector<LocalizedTextSegment>& segments);

void Release(const std::vector<Ref<Graphic>>& graphics);

/// Logs "Owner: failed to present fieldName: Status." unless the status is a success.
void LogFailure(LocalizedTextPresentationStatus status, const Component* owner, std::string_view fieldName);

} // namespace LocalizedTextView
