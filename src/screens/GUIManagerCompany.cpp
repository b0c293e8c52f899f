/*
 * Opens the screens that concern one company. The popups are filled with the company, shown, and
 * added to `lastShown`, from which `LastShownMouseCLose` later drops the newest. The company
 * window also moves the camera: it focuses on the building, starts a close-up and stops panning.
 */
#include "screens/GUIManager.h"

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "screens/camera/CameraController.h"
#include "screens/common/UiClick.h"
#include "screens/company/AutoModePopup.h"
#include "screens/company/BoostParameterPopup.h"
#include "screens/company/CompanyNewEventButton.h"
#include "screens/company/CompanyNewEventPopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "screens/company/DoIssueVotingSharesPopup.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

void GUIManager::ShowCompanyWindow(int companyID, CompanyIterator direction)
{
    const Logic& logic = *Logic::instance;
    // `direction` is applied to `companyID` first, so the company shown can be another than the
    // one passed in. `CompanyIterator::Exact` is what the overload taking a `Company` uses. If the
    // lookup finds nothing, the window's data and the camera stay as they were.
    if (const Ref<Company> company = logic.GetCompany(logic.GetIteratorCompanyID(companyID, direction))) {
        companyWindow->SetData(*company);
        companyWindow->Show();
        SetCameraFocus(company->GetBuildingGO());
        // The number of voting share issues serves as the stage that selects the camera profile.
        // The window is already filled and shown here, because the next call asks it for its
        // viewport.
        StartCompanyDetailCamera(*company, company->GetIssueVotingSharesCount());
        StartDetailCamera();
    }
    lastShown.emplace_back(companyWindow);
}

void GUIManager::ShowCompanyWindow(Company& company)
{
    ShowCompanyWindow(company.GetID(), CompanyIterator::Exact);
}

void GUIManager::StartCompanyDetailCamera(Company& company, int stage)
{
    const DetailCameraProfile profile = company.GetDetailCameraProfile(stage);
    // The window may supply the part of the screen meant for the close-up. If it has none to give,
    // the overload without a viewport is used and `viewport` is not read.
    if (Rect viewport; companyWindow->TryGetDetailCameraViewport(viewport))
        cameraController->StartDetailCamera(company.building.Get(), profile, viewport);
    else
        cameraController->StartDetailCamera(company.building.Get(), profile);
}

void GUIManager::ShowAutoModePopup(Company& company, Callback<> callback)
{
    autoModePopup->SetData(company, std::move(callback));
    autoModePopup->Show();
    lastShown.emplace_back(autoModePopup);
}

void GUIManager::ShowDoIssueVotingSharesPopup(Company& company)
{
    doIssueVotingSharesPopup->SetData(company);
    doIssueVotingSharesPopup->Show();
    lastShown.emplace_back(doIssueVotingSharesPopup);
}

void GUIManager::ShowDividendSharesInfoPopup(Company& company, Callback<> callback)
{
    dividendSharesInfoPopup->SetData(company, std::move(callback));
    dividendSharesInfoPopup->Show();
    lastShown.emplace_back(dividendSharesInfoPopup);
}

void GUIManager::ShowBoostParameterPopup(Company& company, const CompanyParameter& parameter)
{
    boostParameterPopup->SetData(company, parameter);
    boostParameterPopup->Show();
    lastShown.emplace_back(boostParameterPopup);
}

void GUIManager::ShowCompanyEventPopup(Company* company)
{
    // Either the company or the popup may be absent; then nothing opens and `lastShown` gains no
    // entry.
    if (!company || !companyNewEventPopup)
        return;
    companyNewEventPopup->SetData(company);
    lastShown.emplace_back(companyNewEventPopup);
    // The popup is filled and recorded before the report, so a standard exception from reading the
    // name or reporting costs only the analytics event and leaves a warning in the log.
    try {
        ReportUiClick("company_event_screen", company->GetCompanyName());
    } catch (const std::exception& failure) {
        Log::Warning("Company event analytics failed: " + TypeName(failure));
    }
}

void GUIManager::ShowCompanyNewEventButton(Company* company, bool foreverShow)
{
    // A null company is passed on as it is; only the button itself is checked.
    if (companyNewEventButton)
        companyNewEventButton->SetData(company, foreverShow);
}
