/*
 * Presents a text in steps whose order matters: check the renderer and ID, apply any font size
 * override, resolve the direction, validate the markup, bind the font stack, and only then hand
 * the text to the cache. The formatting entry point differs by building the text once the
 * direction is known. The first failing step ends the call with its status, after recording it in
 * the same cache that receives the successful requests and supplies the diagnostics.
 */
#include "localization/presentation/LocalizedTextPresenter.h"

#include "base/AppState.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "localization/fonts/LocalizedFontSizeOverride.h"
#include "localization/fonts/LocalizedFontStackCatalog.h"
#include "localization/formatting/LocalizedRichTextContract.h"
#include "localization/formatting/LocalizedTextFormatter.h"
#include "localization/presentation/LocalizedTextPresentationCache.h"

#include <optional>

namespace {

using Status = LocalizedTextPresentationStatus;

// Shared by all calls here, so requests, failure records and invalidation concern the same state.
AppState<LocalizedTextPresentationCache> Cache;

/// Checks the request and applies the component's override. Gives the failure, if there is one.
std::optional<Status> Prepare(const Ref<RichText>& renderer, std::string_view localizationId)
{
    // Must come first: the override lookup below dereferences the renderer. A call lacking both
    // renderer and ID therefore reports MissingRenderer.
    if (!renderer) {
        Cache->RecordMissingRenderer();
        return Status::MissingRenderer;
    }
    if (localizationId.empty()) {
        Cache->RecordMissingLocalizationId();
        return Status::MissingLocalizationId;
    }
    // The override is optional; an object without one goes straight on.
    if (const auto* sizeOverride = renderer->GetObject().Get<LocalizedFontSizeOverride>())
        sizeOverride->Apply(*renderer, localizationId);
    return std::nullopt;
}

/// Checks the markup and binds the font stack. Gives the failure, if there is one.
std::optional<Status> Admit(const Ref<RichText>& renderer, std::string_view localizationId, std::string_view text)
{
    const auto markup = LocalizedRichTextContract::ValidateForRenderer(text, renderer.Get());
    // Tested ahead of the general check so that a missing modifier keeps its own status and record
    // instead of being reported as InvalidRichText.
    if (markup.Error == LocalizedRichTextValidationError::MissingRendererModifier) {
        Cache->RecordMissingRichTextModifier();
        return Status::MissingRichTextModifier;
    }
    if (!markup.IsValid()) {
        Cache->RecordInvalidRichText();
        return Status::InvalidRichText;
    }
    // Comes after the markup checks, so a text they reject never leads to a font stack being
    // assigned. The call requires the out parameter, but nothing here reads it.
    if (std::shared_ptr<const FontStack> stack;
        !LocalizedFontStackCatalog::TryAssign(renderer, localizationId, stack)) {
        Cache->RecordMissingFontStack();
        return Status::MissingFontStack;
    }
    return std::nullopt;
}

} // namespace

Status LocalizedTextPresenter::Present(const Ref<RichText>& renderer, std::string_view localizationId,
    std::string_view logicalText, LocalizedTextDirectionPolicy directionPolicy)
{
    if (const auto failure = Prepare(renderer, localizationId))
        return *failure;
    const LogicalTextDirection direction = LocalizedTextDirectionResolver::Resolve(localizationId, directionPolicy);
    if (const auto failure = Admit(renderer, localizationId, logicalText))
        return *failure;
    return Cache->Present(
        *renderer, localizationId, logicalText, directionPolicy, direction, LocalizedTextSegmentMetadata::Empty());
}

Status LocalizedTextPresenter::FormatAndPresent(const Ref<RichText>& renderer, std::string_view localizationId,
    std::string_view format, LocalizedTextDirectionPolicy directionPolicy,
    const std::vector<LocalizedTextSegment>& segments)
{
    if (const auto failure = Prepare(renderer, localizationId))
        return *failure;
    const LogicalTextDirection direction = LocalizedTextDirectionResolver::Resolve(localizationId, directionPolicy);
    // Formatting takes the direction, so it follows the resolver. It also precedes Admit, so the
    // markup check covers the text with its values filled in, not the bare format.
    const std::string text = LocalizedTextFormatter::Format(direction, format, segments);
    if (const auto failure = Admit(renderer, localizationId, text))
        return *failure;
    return Cache->Present(
        *renderer, localizationId, text, directionPolicy, direction, LocalizedTextSegmentMetadata::Create(segments));
}

bool LocalizedTextPresenter::Invalidate(const Ref<RichText>& renderer)
{
    return Cache->Invalidate(renderer);
}

bool LocalizedTextPresenter::Release(const Ref<RichText>& renderer)
{
    // Kept in a variable so that the || below cannot skip it: when the catalog releases a stack,
    // the right-hand side is not evaluated. If the catalog returns false but a request was
    // forgotten, the result is still true.
    const bool invalidated = Invalidate(renderer);
    return LocalizedFontStackCatalog::Release(renderer) || invalidated;
}

LocalizedTextPresentationDiagnostics LocalizedTextPresenter::Diagnostics()
{
    return Cache->Diagnostics();
}
