/*
 * Stores two text keys and an action, then shows the question. Confirming runs the action and
 * closes the popup; closing it any other way leaves the action unrun.
 */
#include "screens/notices/ConfirmPopup.h"

#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"

void ConfirmPopup::SetData(std::string descriptionKey, std::string buttonKey, Callback<> confirmed)
{
    descriptionLocalizationKey = std::move(descriptionKey);
    buttonLocalizationKey = std::move(buttonKey);
    action = std::move(confirmed);
    UpdateLabels();
    Show();
}

void ConfirmPopup::UpdateLabels()
{
    // The keys are empty until SetData, so an earlier refresh of the labels has nothing to
    // translate.
    if (descriptionLocalizationKey.empty() || buttonLocalizationKey.empty())
        return;
    LocalizedTextView::Present(descriptionText, this, "descriptionText", Translate(descriptionLocalizationKey));
    LocalizedTextView::Present(buttonText, this, "buttonText", Translate(buttonLocalizationKey));
}

void ConfirmPopup::ConfirmClick()
{
    action();
    CloseClick();
}

void ConfirmPopup::OnDestroy()
{
    LocalizedTextView::Release({descriptionText, buttonText});
    PopupController::OnDestroy();
}
