/*
 * Shows a parameter with its next level and both prices, and upgrades it by payment or by video.
 * SetData stores the company and a copy of the parameter, then fills the views. Subscriptions run
 * from opening to closing and keep the two prices and their colours current. Closing drops the
 * stored data, so whatever needs the company or the parameter must run before it or hold its own
 * copy.
 */
#include "screens/company/BoostParameterPopup.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/ads/AdsIntegration.h"
#include "screens/common/Labels.h"
#include "screens/common/RewardedButton.h"
#include "screens/parameters/ParameterComplexView.h"
#include "services/ads/AdsManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/parameters/Defaults.h"
#include "simulation/sound/AudioManager.h"

void BoostParameterPopup::SetData(Company& shown, const CompanyParameter& shownParameter)
{
    company = shown;
    parameter = shownParameter;
    // An inactive popup subscribes in OnEnable instead, once it is shown.
    if (IsActiveAndEnabled())
        Subscribe();
    hasStake = company->HasControllingStake();
    companyNameText->SetText(company->GetCompanyName());
    ShowLevels();

    // Visible for either obstacle; UpdateLabels picks the text. The boost button goes only at the
    // maximum, so without a stake it can still be tapped and explains itself with a warning.
    warningText->GetObject().SetActive(IsAtMaximum() || !hasStake);
    boostButton->GetObject().SetActive(!IsAtMaximum());
    UpdateLabels();
    adsButton->GetObject().SetActive(!IsAtMaximum());
    if (!IsAtMaximum()) {
        // Drops the handler of the previous filling, so that one tap asks for one video.
        adsButton->onClick.Clear();
        adsButton->onClick.Add(*this, &BoostParameterPopup::WatchAd);
        BindRewardedButton(*adsButton, AdsManager::ParameterUpgradePlacement);
    }
    UpdateMoneyCost();
    UpdatePlatinaCost();
}

void BoostParameterPopup::UpdateMoneyCost()
{
    // Events and language changes may come while no company is set.
    if (!company)
        return;
    moneyCost = company->GetUpgradeParameterMoneyCost();
    ShowMoney(*moneyCostText, moneyCost);
    moneyCostText->color = Logic::instance->HasMoney(moneyCost) ? successColor : failColor;
}

void BoostParameterPopup::UpdatePlatinaCost()
{
    if (!company)
        return;
    platinaCost = company->GetUpgradeParameterPlatinaCost();
    platinaCostText->SetText(std::to_string(platinaCost));
    platinaCostText->color = Logic::instance->HasPlatina(platinaCost) ? successColor : failColor;
}

void BoostParameterPopup::UpdateLabels()
{
    if (!company || !parameter)
        return;
    // The missing stake comes first: at the maximum without a stake, the text is about the stake.
    if (!hasStake) {
        PresentWithValue(warningText, this, "warningText", "warning_no_controlling_stake",
            std::to_string(company->GetControllingStakeAmount()));
    } else if (IsAtMaximum()) {
        LocalizedTextView::Present(warningText, this, "warningText", Translate("parameter_boost_max_warning"));
    }
}

void BoostParameterPopup::BoostButtonClick()
{
    GUIManager& gui = *GUIManager::instance;
    // The first obstacle met decides the warning, and the popup then stays open. The prices
    // compared are the stored ones, which the events refresh.
    if (!hasStake)
        return gui.ShowWarningPopup(WarningType::NoStake);
    if (!Logic::instance->HasMoney(moneyCost))
        return gui.ShowWarningPopup(WarningType::Money);
    if (!Logic::instance->HasPlatina(platinaCost))
        return gui.ShowWarningPopup(WarningType::Platina);

    gui.ShowWarningPopup(WarningType::Parameter_Upgrade);
    AudioManager::PlaySound("upgrade");
    // Must precede CloseClick, which deactivates the object and so empties both the company and
    // the parameter.
    company->UpgradeParameter(parameter->type, false);
    CloseClick();
}

void BoostParameterPopup::OnEnable()
{
    Subscribe();
}

void BoostParameterPopup::OnDisable()
{
    // Works through the subscribed references, not through the company cleared next.
    Unsubscribe();
    company = nullptr;
    parameter.reset();
}

void BoostParameterPopup::OnDestroy()
{
    LocalizedTextView::Release({warningText});
    // Leaves the language subscription to the base, which made it.
    PopupController::OnDestroy();
}

void BoostParameterPopup::Subscribe()
{
    // Makes a repeated call harmless: SetData on an open popup replaces the old subscriptions
    // instead of doubling them.
    Unsubscribe();
    // Kept apart from the company on show, because SetData overwrites that one before the old
    // subscription has ended.
    subscribedCompany = company;
    if (subscribedCompany)
        subscribedCompany->UpdateCostEvent.Add(*this, &BoostParameterPopup::UpdateMoneyCost);
    subscribedLogic = Logic::instance;
    if (subscribedLogic) {
        subscribedLogic->ChangeMoneyEvent.Add(*this, &BoostParameterPopup::UpdateMoneyCost);
        subscribedLogic->ChangePlatinaEvent.Add(*this, &BoostParameterPopup::UpdatePlatinaCost);
    }
}

void BoostParameterPopup::Unsubscribe()
{
    // The reference is emptied in the same step, so a second call finds nothing to remove.
    if (const auto owner = std::exchange(subscribedCompany, nullptr))
        owner->UpdateCostEvent.RemoveAll(*this);
    if (const auto owner = std::exchange(subscribedLogic, nullptr)) {
        owner->ChangeMoneyEvent.RemoveAll(*this);
        owner->ChangePlatinaEvent.RemoveAll(*this);
    }
}

void BoostParameterPopup::ShowLevels()
{
    // Unpacks by position, so it depends on the order of the fields in CompanyParameter.
    const auto [type, level, maxLevel] = *parameter;
    const int actualLevel = company->GetActualParameter(type).level;
    parameterView->SetPlusOneData(Defaults::instance->GetParameter(type)->image, level, actualLevel, maxLevel, type);
    parameterView->AnimatePlusOneLevel();
    // Level 3 of 5 reads "3+1"; level 5 of 5 reads just "5".
    levelText->SetText(std::to_string(level) + (IsAtMaximum() ? "" : "+1"));
    // Without a holding the label reads 0, whatever the actual level is.
    boostLevelText->SetText(std::to_string(company->GetHolding() ? actualLevel : 0));
    maxLevelText->SetText(std::to_string(maxLevel));
}

void BoostParameterPopup::WatchAd()
{
    // The popup may close, and so forget both, before the video ends.
    const Callback<> reward(*this, [this, rewarded = company, type = parameter->type] {
        // The reward relies on the captured company and type alone, and doesn't look at the stake
        // or the prices again.
        GUIManager::instance->ShowWarningPopup(WarningType::Parameter_Upgrade);
        rewarded->UpgradeParameter(type, true);
        CloseClick();
    });
    AdsIntegration::instance->ShowParameterUpgrade(reward);
}
