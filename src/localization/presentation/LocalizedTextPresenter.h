#pragma once

#include "base/Ref.h"
#include "localization/formatting/LocalizedTextDirectionResolver.h"
#include "localization/formatting/LocalizedTextSegment.h"
#include "localization/presentation/LocalizedTextPresentationDiagnostics.h"
#include "localization/presentation/LocalizedTextPresentationStatus.h"

#include <vector>

class RichText;

/// The one road by which a translated text reaches a RichText, with its language's direction and font stack.
/// Bad input is a status; only an invalid policy and a broken format throw.
namespace LocalizedTextPresenter {

/// Presenting what the component already shows writes and shapes nothing.
LocalizedTextPresentationStatus Present(const Ref<RichText>& renderer, std::string_view localizationId,
    std::string_view logicalText, LocalizedTextDirectionPolicy directionPolicy);

/// Fills the format's placeholders first, isolating each value so that it cannot reorder the sentence.
LocalizedTextPresentationStatus FormatAndPresent(const Ref<RichText>& renderer, std::string_view localizationId,
    std::string_view format, LocalizedTextDirectionPolicy directionPolicy,
    const std::vector<LocalizedTextSegment>& segments);

/// Forgets the component's last request. False when there was none.
bool Invalidate(const Ref<RichText>& renderer);

/// Also lets go of its font stack. False when there was nothing to let go of.
bool Release(const Ref<RichText>& renderer);

LocalizedTextPresentationDiagnostics Diagnostics();

} // namespace LocalizedTextPresenter
