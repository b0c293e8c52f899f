/*
 * Presents a language's native and English names with its flag, for views that are bound again and
 * again. A derived view calls CaptureAlignments once before its first presentation, because
 * PresentLocale works out each alignment from the captured ones.
 */
#include "screens/settings/LocaleNameView.h"

#include "engine/text/RichText.h"
#include "engine/ui/graphics/Image.h"
#include "localization/presentation/LocalizedTextPresenter.h"

HorizontalAlignment LocalePickerTextAlignment::GetPhysicalLeftAlignment(
    std::string_view localizationId, HorizontalAlignment leftToRightAlignment)
{
    return LocalizedTextDirectionResolver::IsRightToLeft(localizationId) ? HorizontalAlignment::Right
                                                                         : leftToRightAlignment;
}

void LocaleNameView::CaptureAlignments()
{
    // Read after a presentation, these could be the alignment of a right-to-left language instead
    // of the designed one.
    nativeAlignment = nativeLabel->GetHorizontalAlignment();
    englishAlignment = englishLabel->GetHorizontalAlignment();
}

void LocaleNameView::PresentLocale(const LocaleMenuEntry& locale, const Sprite& flag)
{
    ReleaseLabels();
    // Set from the captured value each time, so nothing carries over from the language or the
    // centred header shown before.
    nativeLabel->SetHorizontalAlignment(
        LocalePickerTextAlignment::GetPhysicalLeftAlignment(locale.LocalizationId, nativeAlignment));
    englishLabel->SetHorizontalAlignment(englishAlignment);
    flagImage->sprite = flag;
    // An image without a sprite is disabled rather than left showing an empty area.
    flagImage->SetEnabled(static_cast<bool>(flag));
    LocalizedTextPresenter::Present(
        nativeLabel, locale.LocalizationId, locale.NativeDisplayName(), LocalizedTextDirectionPolicy::Locale);
    PresentEnglish(englishLabel, locale.EnglishName);
}

void LocaleNameView::PresentEnglish(const Ref<RichText>& label, std::string_view text)
{
    LocalizedTextPresenter::Present(label, "English", text, LocalizedTextDirectionPolicy::ForceLeftToRight);
}

void LocaleNameView::ReleaseLabels()
{
    LocalizedTextPresenter::Release(nativeLabel);
    LocalizedTextPresenter::Release(englishLabel);
}
