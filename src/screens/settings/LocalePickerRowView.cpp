/*
 * Switches one row between a region's header and a language. A header borrows the native label for
 * its title and leaves the localization id empty, which also makes HandleClick ignore it. The
 * click handler is added once and reads the id and callback at the click, so binding the row again
 * needs no new subscription.
 */
#include "screens/settings/LocalePickerRowView.h"

#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/Image.h"

void LocalePickerRowView::BindHeader(std::string_view title)
{
    EnsureInitialized();
    // Comes before the title is presented, because it also releases the labels.
    ClearBinding();
    ShowLanguageParts(false);
    SetSelected(false);
    // PresentLocale sets the alignment anew when the row next shows a language.
    nativeLabel->SetHorizontalAlignment(HorizontalAlignment::Center);
    PresentEnglish(nativeLabel, title);
}

void LocalePickerRowView::BindLocale(
    const LocaleMenuEntry& locale, const Sprite& flag, bool isSelected, Callback<const std::string&> onSelected)
{
    EnsureInitialized();
    selectionCallback = std::move(onSelected);
    localizationId = locale.LocalizationId;
    ShowLanguageParts(true);
    SetSelected(isSelected);
    PresentLocale(locale, flag);
}

void LocalePickerRowView::SetSelected(bool isSelected)
{
    selectedBackground->GetObject().SetActive(isSelected);
}

void LocalePickerRowView::Unbind()
{
    ClearBinding();
    GetObject().SetActive(false);
}

void LocalePickerRowView::EnsureInitialized()
{
    if (initialized)
        return;
    // Awake and both bind methods lead here, so the references are checked before whichever runs
    // first uses them.
    if (!HasReferences() || !button || !selectedBackground)
        throw std::logic_error("LocalePickerRowView prefab references are incomplete.");
    // Has to precede the first binding, which changes the native label's alignment.
    CaptureAlignments();
    button->onClick.Add(*this, &LocalePickerRowView::HandleClick);
    initialized = true;
}

void LocalePickerRowView::ClearBinding()
{
    selectionCallback = nullptr;
    localizationId.clear();
    ReleaseLabels();
}

void LocalePickerRowView::ShowLanguageParts(bool show)
{
    button->SetInteractable(show);
    flagImage->GetObject().SetActive(show);
    englishLabel->GetObject().SetActive(show);
}

void LocalePickerRowView::HandleClick()
{
    // A copy, because choosing a language closes the list and so unbinds this row.
    if (const std::string chosen = localizationId; !chosen.empty())
        selectionCallback(chosen);
}
