/*
 * Sets a text's size limit, wrapping and alignment by the language it is shown in.
 */
#include "localization/fonts/LocalizedFontSizeOverride.h"

#include "engine/text/RichText.h"
#include "localization/fonts/LocalizedFontProfileCatalog.h"
#include "localization/formatting/LocalizedTextDirectionResolver.h"

void LocalizedFontSizeOverride::Apply(RichText& renderer, std::string_view localizationId) const
{
    const LocalizedFontProfileDefinition* profile = LocalizedFontProfileCatalog::Find(localizationId);
    // "Urdu" and "Farsi" share the Arabic profile and so get arabicMaxFontSize; "Hebrew" and an
    // unknown id, for which Find gives null, get defaultMaxFontSize.
    const bool isArabic = profile && profile->Id == LocalizedFontProfileId::Arabic;
    renderer.SetMaxFontSize(isArabic ? arabicMaxFontSize : defaultMaxFontSize);
    if (forceSingleLine)
        renderer.SetWordWrap(false);
    if (forcePhysicalLeftAlignment) {
        const bool rightToLeft = LocalizedTextDirectionResolver::IsRightToLeft(localizationId);
        renderer.SetHorizontalAlignment(rightToLeft ? HorizontalAlignment::Right : HorizontalAlignment::Left);
    }
}
