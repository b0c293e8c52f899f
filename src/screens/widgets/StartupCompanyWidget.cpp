/*
 * Shows a startup's logo, name and income on its card and opens the startup's window on a click.
 * SetData binds the startup and subscribes to the language, and OnDestroy undoes that. The income
 * is pushed in through SetIncome.
 */
#include "screens/widgets/StartupCompanyWidget.h"

#include "engine/text/TextLabel.h"
#include "engine/ui/graphics/Image.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/common/Labels.h"
#include "simulation/startups/StartupCompany.h"

void StartupCompanyWidget::SetData(StartupCompany& value)
{
    startupCompany = value;
    center = value.center;
    GetObject().SetName("StartupCompanyWidget_" + value.startupCompanyName);
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &StartupCompanyWidget::SetLabels);
    // Needs the startup stored above, as the name is translated from it on each call.
    SetLabels();
    logo->sprite = value.logo;
}

void StartupCompanyWidget::SetLabels()
{
    LocalizedTextView::Present(companyName, this, "companyName", Translate(startupCompany->startupCompanyName));
}

void StartupCompanyWidget::SetIncome(float value)
{
    ShowMoney(*incomeText, value);
}

void StartupCompanyWidget::ShowCompanyClick()
{
    GUIManager::instance->ShowStartupWindow(*startupCompany);
}

void StartupCompanyWidget::OnDestroy()
{
    LocalizedTextView::Release({companyName});
    // The service may already be gone at shutdown, and then there is nothing to unsubscribe from.
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.Remove(*this, &StartupCompanyWidget::SetLabels);
}
