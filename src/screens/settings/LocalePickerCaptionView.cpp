/*
 * Keeps its own copy of the language and flag, because the labels are released whenever the
 * caption is disabled. Bind presents them at once if the caption is active, and OnEnable presents
 * them again each time it returns.
 */
#include "screens/settings/LocalePickerCaptionView.h"

void LocalePickerCaptionView::Bind(const LocaleMenuEntry& locale, const Sprite& flag)
{
    EnsureInitialized();
    currentLocale = locale;
    currentFlag = flag;
    hasBinding = true;
    if (IsActiveAndEnabled())
        PresentLocale(currentLocale, currentFlag);
}

void LocalePickerCaptionView::OnEnable()
{
    EnsureInitialized();
    if (hasBinding)
        PresentLocale(currentLocale, currentFlag);
}

void LocalePickerCaptionView::EnsureInitialized()
{
    if (initialized)
        return;
    if (!HasReferences())
        throw std::logic_error("LocalePickerCaptionView prefab references are incomplete.");
    CaptureAlignments();
    initialized = true;
}
