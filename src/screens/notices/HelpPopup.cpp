/*
 * Shows a picture with a translated text, and keeps the text key so that the label can be
 * presented again later. Each refresh also sets the alignment for the current language.
 */
#include "screens/notices/HelpPopup.h"

#include "engine/text/RichText.h"
#include "engine/ui/graphics/Image.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"

void HelpPopup::SetData(const Sprite& icon, std::string description)
{
    image->sprite = icon;
    descriptionLocalizationKey = std::move(description);
    UpdateLabels();
    Show();
}

void HelpPopup::UpdateLabels()
{
    // Read once, before the first change below; a later read could take the right-to-left setting
    // for the designed one.
    if (!descriptionAlignment)
        descriptionAlignment = descriptionText->GetHorizontalAlignment();
    const bool rightToLeft = LocalizationService::IsLive() &&
        LocalizedTextDirectionResolver::IsRightToLeft(LocalizationService::Instance()->Localization());
    descriptionText->SetHorizontalAlignment(rightToLeft ? HorizontalAlignment::Right : *descriptionAlignment);
    // The alignment is set even while there is no key to translate.
    if (!descriptionLocalizationKey.empty())
        LocalizedTextView::Present(descriptionText, this, "descriptionText", Translate(descriptionLocalizationKey));
}

void HelpPopup::OnDestroy()
{
    LocalizedTextView::Release({descriptionText});
    PopupController::OnDestroy();
}
