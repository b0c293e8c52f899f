#include "screens/GUIManager.h"

void GUIManager::ShowCompanyWindow(int, CompanyIterator) {}

void GUIManager::ShowCompanyWindow(Company&) {}

void GUIManager::StartCompanyDetailCamera(Company&, int) {}

void GUIManager::ShowAutoModePopup(Company&, Callback<>) {}

void GUIManager::ShowDoIssueVotingSharesPopup(Company&) {}

void GUIManager::ShowDividendSharesInfoPopup(Company&, Callback<>) {}

void GUIManager::ShowBoostParameterPopup(Company&, const CompanyParameter&) {}

void GUIManager::ShowCompanyEventPopup(Company*) {}

void GUIManager::ShowCompanyNewEventButton(Company*, bool) {}
