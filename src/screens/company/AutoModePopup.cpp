/*
 * Fills the popup from a company, keeps the money price current while it is open, and carries out
 * the upgrade by payment or by video. SetData must come first: it stores the company, the mode and
 * the gold price that the other methods work with. Money and cost events lead back to
 * UpdateMoneyCost, which refreshes both the label and the stored price.
 */
#include "screens/company/AutoModePopup.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/Image.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/ads/AdsIntegration.h"
#include "screens/common/Labels.h"
#include "screens/common/RewardedButton.h"
#include "services/ads/AdsManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

namespace {

std::string NameOf(AutoMode mode)
{
    // The names stand in the order of the enum and end the translation keys, as in
    // "company_automation_title_Work". A value past the third throws.
    return std::array{"Empty", "Work", "Income"}.at(static_cast<std::size_t>(mode));
}

void AnnounceStepFrom(AutoMode mode)
{
    GUIManager::instance->ShowWarningPopup(mode == AutoMode::Empty ? WarningType::Auto_work : WarningType::Auto_income);
}

} // namespace

void AutoModePopup::SetData(Company& shown, Callback<> onUpgraded)
{
    // The popup may be refilled while open; the former company would otherwise go on calling it.
    if (company)
        company->UpdateCostEvent.RemoveAll(*this);
    company = shown;
    // While the popup is inactive, OnEnable does this instead, so the handler is added just once.
    if (IsActiveAndEnabled())
        company->UpdateCostEvent.Add(*this, &AutoModePopup::UpdateMoneyCost);
    autoMode = company->GetAutoMode();
    goldCost = company->GetAutoGoldCost();
    action = std::move(onUpgraded);

    UpdateLabels();
    icon->sprite = autoMode == AutoMode::Work ? autoIncomeSprite : autoWorkSprite;
    UpdateMoneyCost();
    goldCostText->SetText(std::to_string(goldCost));
    goldCostText->color = Logic::instance->HasGold(goldCost) ? successColor : failColor;

    const bool hasStepLeft = autoMode != AutoMode::Income;
    actionButton->GetObject().SetActive(hasStepLeft);
    adsButton->GetObject().SetActive(hasStepLeft);
    if (hasStepLeft) {
        // Without this each refill would add another handler, and one tap would ask for several
        // videos.
        adsButton->onClick.Clear();
        adsButton->onClick.Add(*this, &AutoModePopup::WatchAd);
        BindRewardedButton(*adsButton, AdsManager::AutomationPlacement);
    }
}

void AutoModePopup::UpdateMoneyCost()
{
    if (!company)
        return;
    moneyCost = company->GetAutoMoneyCost();
    ShowMoney(*moneyCostText, moneyCost);
    moneyCostText->color = Logic::instance->HasMoney(moneyCost) ? successColor : failColor;
}

void AutoModePopup::UpdateLabels()
{
    // A language change can arrive before the popup has been given a company.
    if (!company)
        return;
    const std::string mode = NameOf(autoMode);
    LocalizedTextView::Present(titleText, this, "titleText", Translate("company_automation_title_" + mode));
    LocalizedTextView::Present(description, this, "description", Translate("company_automation_description_" + mode));
}

void AutoModePopup::ActionButtonClick()
{
    AudioManager::PlaySound("click");
    // The check below then works with the present price, not with one stored earlier.
    UpdateMoneyCost();
    if (!Logic::instance->HasMoney(moneyCost))
        return GUIManager::instance->ShowWarningPopup(WarningType::Money);
    if (!Logic::instance->HasGold(goldCost))
        return GUIManager::instance->ShowWarningPopup(WarningType::Gold);

    // Uses the stored mode, which still names the step being left, to choose the message.
    AnnounceStepFrom(autoMode);
    company->UpgradeAutoMode(false);
    action();
    CloseClick();
}

void AutoModePopup::OnEnable()
{
    Logic::instance->ChangeMoneyEvent.Add(*this, &AutoModePopup::UpdateMoneyCost);
    if (company)
        company->UpdateCostEvent.Add(*this, &AutoModePopup::UpdateMoneyCost);
}

void AutoModePopup::OnDisable()
{
    // The game logic may already be gone when the popup is switched off.
    if (Logic::instance)
        Logic::instance->ChangeMoneyEvent.RemoveAll(*this);
    if (company)
        company->UpdateCostEvent.RemoveAll(*this);
}

void AutoModePopup::OnDestroy()
{
    LocalizedTextView::Release({titleText, description});
    // The base ends the language subscription, so an override must call it.
    PopupController::OnDestroy();
}

void AutoModePopup::WatchAd()
{
    // The popup may be filled anew before the video ends.
    const Callback<> reward(*this, [this, rewarded = company, mode = autoMode, onUpgraded = action] {
        // Works on the captured company and mode, since the members may by now describe another
        // offer.
        rewarded->UpgradeAutoMode(true);
        AnnounceStepFrom(mode);
        CloseClick();
        onUpgraded();
    });
    AdsIntegration::instance->ShowAutoAndShare(reward);
}
