/*
 * Fills the popup with one company's event and leads on to that company's window. Of the company
 * it keeps just the id and the event's text key, so UpdateLabels() can translate again and the
 * click can name the company without holding on to it.
 */
#include "screens/company/CompanyNewEventPopup.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

void CompanyNewEventPopup::SetData(const Company* company)
{
    if (!company)
        return;
    companyID = company->GetID();
    companyName->SetText(company->GetCompanyName());
    companyLogo->sprite = company->GetCompanyLogo();

    const bool rises = company->IsEventRising();
    // A rising event with description id 3 gives "company_event_raise_3"; a falling one gives
    // "company_event_fall_3".
    eventDescriptionLocalizationKey =
        (rises ? "company_event_raise_" : "company_event_fall_") + std::to_string(company->GetEventDescriptionId());
    UpdateLabels();
    raiseImage->sprite = rises ? raise : fall;
    Show();
}

void CompanyNewEventPopup::UpdateLabels()
{
    // The key stays empty until SetData() has had a company, so an earlier refresh presents
    // nothing.
    if (!eventDescriptionLocalizationKey.empty())
        LocalizedTextView::Present(
            eventDescription, this, "eventDescription", Translate(eventDescriptionLocalizationKey));
}

void CompanyNewEventPopup::ShowCompanyCLick()
{
    AudioManager::PlaySound("click");
    GUIManager::instance->ForceHideAll();
    GUIManager::instance->ShowCompanyWindow(companyID, CompanyIterator::Exact);
    CloseClick();
}

void CompanyNewEventPopup::OnDestroy()
{
    LocalizedTextView::Release({eventDescription});
    PopupController::OnDestroy();
}
