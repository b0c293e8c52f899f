/*
 * Presents the terms of a share issue and carries it out on confirmation. SetData() writes the
 * terms once; afterwards the wallet's and the company's cost events keep the price and its colour
 * current through UpdateMoneyCost(). The wallet is followed from OnEnable() to OnDisable(), the
 * company from SetData() to OnDisable().
 */
#include "screens/company/DoIssueVotingSharesPopup.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/common/Labels.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

void DoIssueVotingSharesPopup::SetData(Company& shown)
{
    SetCompany(shown);
    UpdateMoneyCost();
    // Taken once per SetData(); the button's label and the confirming click both go by this value.
    haveAllShares = company->GetVotingShares() == company->GetMaxVotingShares();

    const bool possible = company->CanDoIssueVotingShares();
    MaxLevelDescription->GetObject().SetActive(!possible);
    ConfirmButton->GetObject().SetActive(possible);
    content->SetActive(possible);
    ShowTerms();
    SetLabels();
}

void DoIssueVotingSharesPopup::UpdateMoneyCost()
{
    // SetData() may come before OnEnable() has stored the owner, so the global instance stands in.
    const Ref<Logic> logic = logicOwner ? logicOwner : Logic::instance;
    if (!company || !logic)
        return;
    const float cost = company->GetIssueVotingSharesMoneyCost();
    ShowMoney(*IssueCostText, cost);
    // Lack of money only changes the colour. The button stays usable, and the click explains what
    // is missing.
    IssueCostText->color = logic->HasMoney(cost) ? successColor : failColor;
}

void DoIssueVotingSharesPopup::UpdateLabels()
{
    if (company)
        SetLabels();
}

void DoIssueVotingSharesPopup::DoIssueVotingSharesClick()
{
    GUIManager& gui = *GUIManager::instance;
    const Logic& logic = *Logic::instance;
    // Shares are tested before money, so a player short of both hears about the shares.
    if (!haveAllShares)
        return gui.ShowWarningPopup(WarningType::NoAllShares);
    if (!logic.HasMoney(company->GetIssueVotingSharesMoneyCost()))
        return gui.ShowWarningPopup(WarningType::Money);

    company->DoIssueVotingShares();
    // Everything is hidden before the next popups appear, or they would be hidden along with the
    // rest.
    gui.ForceHideAll();
    // Outside the tutorial, a total of 2, 4 or 6 issues brings up the rating request; 1, 3 or 5
    // does not.
    if (!logic.IsTutorialActive() && logic.GetTotalIssueVotingSharesCount() % 2 == 0)
        gui.ShowRateGamePopup();
    gui.ShowWarningPopup(WarningType::Voting_Shares_Issue);
    AudioManager::PlaySound("upgrade");
    CloseClick();
}

void DoIssueVotingSharesPopup::OnEnable()
{
    logicOwner = Logic::instance;
    if (logicOwner)
        logicOwner->ChangeMoneyEvent.Add(*this, &DoIssueVotingSharesPopup::UpdateMoneyCost);
}

void DoIssueVotingSharesPopup::OnDisable()
{
    // Emptying the field first makes a repeated call harmless, and the handler is removed from the
    // object that received it.
    if (const auto owner = std::exchange(logicOwner, nullptr))
        owner->ChangeMoneyEvent.RemoveAll(*this);
    UnsetCompany();
}

void DoIssueVotingSharesPopup::OnDestroy()
{
    LocalizedTextView::Release({ConfirmButtonText});
    PopupController::OnDestroy();
}

void DoIssueVotingSharesPopup::SetCompany(Company& shown)
{
    // Filling the popup again while it is open would otherwise add a second handler or keep
    // following the previous company.
    UnsetCompany();
    company = shown;
    company->UpdateCostEvent.Add(*this, &DoIssueVotingSharesPopup::UpdateMoneyCost);
}

void DoIssueVotingSharesPopup::UnsetCompany()
{
    if (const auto owner = std::exchange(company, nullptr))
        owner->UpdateCostEvent.RemoveAll(*this);
}

void DoIssueVotingSharesPopup::ShowTerms()
{
    // Each pair sets the present maximum against the one after the issue.
    VotingSharesBeforeAmountText->SetText(std::to_string(company->GetMaxVotingShares()));
    VotingSharesAfterAmountText->SetText(std::to_string(company->GetIssueVotingShares()));
    DividendSharesBeforeAmountText->SetText(std::to_string(company->GetMaxDividendShares()));
    DividendSharesAfterAmountText->SetText(std::to_string(company->GetIssueDividendShares()));
    ShowMoney(*VotingShareCostText, company->GetVotingShareBuyCost());
    RewardAmountText->SetText(std::to_string(company->GetIssueVotingSharePlatinaReward()));
}

void DoIssueVotingSharesPopup::SetLabels()
{
    // With all voting shares held the button simply offers the issue; otherwise its text becomes a
    // warning that carries the controlling stake's amount.
    if (haveAllShares) {
        LocalizedTextView::Present(
            ConfirmButtonText, this, "ConfirmButtonText", Translate("issue_voting_shares_button"));
        return;
    }
    PresentWithValue(ConfirmButtonText, this, "ConfirmButtonText", "issue_voting_shares_button_warning",
        std::to_string(company->GetControllingStakeAmount()));
}
