#include "screens/GUIManager.h"

void GUIManager::Init() {}

Ref<CompanyView> GUIManager::CreateCompanyWidget()
{
    return {};
}

Ref<StartupCompanyView> GUIManager::CreateStartupCompanyWidget()
{
    return {};
}

Ref<UnlockAreaView> GUIManager::CreateUnlockAreaWidget()
{
    return {};
}

Ref<IngotsFactoryView> GUIManager::CreateIngotsFactoryWidget()
{
    return {};
}

void GUIManager::ShowWidgets(bool) {}

void GUIManager::ShowWarningPopup(WarningType) {}

void GUIManager::ShowWarningPopup(WarningType, const std::string&) {}

void GUIManager::ShowFlyObject(FlyType) {}

void GUIManager::ShowHelpPopup(const Sprite&, const std::string&) {}

void GUIManager::ShowConfirmPopup(const std::string&, const std::string&, Callback<>) {}
