/*
 * Opens the holding tree, the companies table and the settings, and adds each to `lastShown`. Only
 * the tree takes over the camera.
 */
#include "screens/GUIManager.h"

#include "screens/camera/CameraController.h"
#include "screens/common/UiClick.h"
#include "screens/holding/HoldingTreeWindow.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/table/CompaniesTableWindow.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

void GUIManager::ShowHolding(int companyID, std::optional<HoldingIterator> iterator)
{
    // The result is dereferenced unchecked, so `companyID` must belong to an existing company.
    Company& company = *Logic::instance->GetCompany(companyID);
    // A caller that gives no iterator gets the one `Logic` finds for this company.
    holdingTreeWindow->SetData(company, iterator ? *iterator : Logic::instance->GetHoldingIterator(companyID));
    holdingTreeWindow->Show();
    // The controller begins the close-up; the manager's own `StartDetailCamera` then only stops
    // panning.
    cameraController->StartDetailCamera(company.GetDetailCameraPos());
    StartDetailCamera();
    lastShown.emplace_back(holdingTreeWindow);
}

void GUIManager::ShowCompaniesTableWindow()
{
    // Until gameplay is ready the request has no effect at all: no sound, no report and no entry
    // in `lastShown`.
    if (!IsGameplayReady())
        return;
    companiesTableWindow->UpdateAndShow();
    AudioManager::PlaySound("click");
    ReportUiClick("companies_list_screen");
    lastShown.emplace_back(companiesTableWindow);
}

void GUIManager::ShowSettingsPopup()
{
    settingsPopup->PrepareToShow();
    settingsPopup->Show();
    ReportUiClick("settings_screen");
    lastShown.emplace_back(settingsPopup);
}
