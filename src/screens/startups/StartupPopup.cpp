/*
 * Shows one startup and keeps the popup current while it is open. SetData binds the startup,
 * paints everything once and subscribes to the language, the wallet and the startup's income, each
 * of which repaints only its own part. Both ways of buying close the popup and then call Buy on
 * the startup, with a flag that tells a video purchase from a paid one.
 */
#include "screens/startups/StartupPopup.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/formatting/LocalizedTextDirectionResolver.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/ads/AdsIntegration.h"
#include "screens/common/Labels.h"
#include "screens/common/RewardedButton.h"
#include "services/ads/AdsManager.h"
#include "simulation/Logic.h"
#include "simulation/sound/AudioManager.h"
#include "simulation/startups/StartupCompany.h"

#include <fmt/core.h>

using Localization::LocalizationService;

void StartupPopup::SetData(StartupCompany& startup)
{
    // Must run before the startup is replaced, because the income handler is removed from
    // whichever startup is stored. Otherwise the previous one would go on calling this popup.
    Unsubscribe();
    startupCompany = startup;
    logo->sprite = startup.logo;
    itemImage->sprite = startup.itemImage;
    SetLabels();
    Subscribe();
    closeAction = {*this, &StartupPopup::Unsubscribe};
    buyButton->SetInteractable(startup.HasItemToBuy());
    Show();
    UpdateCollectButton();
    ChangeMoneyEvent();
    // With nothing left to buy, the video button disappears, while the buy button stays in view
    // but disabled.
    adsButton->GetObject().SetActive(startup.HasItemToBuy());
    BindRewardedButton(*adsButton, AdsManager::StartupItemPlacement);
}

void StartupPopup::Subscribe()
{
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &StartupPopup::SetLabels);
    Logic::instance->ChangeMoneyEvent.Add(*this, &StartupPopup::ChangeMoneyEvent);
    startupCompany->IncomeEvent.Add(*this, &StartupPopup::UpdateCollectButton);
}

void StartupPopup::Unsubscribe()
{
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.Remove(*this, &StartupPopup::SetLabels);
    if (Logic::instance)
        Logic::instance->ChangeMoneyEvent.Remove(*this, &StartupPopup::ChangeMoneyEvent);
    // Null before the first SetData, which also starts with this call.
    if (startupCompany)
        startupCompany->IncomeEvent.Remove(*this, &StartupPopup::UpdateCollectButton);
}

void StartupPopup::SetLabels()
{
    const StartupCompany& startup = *startupCompany;
    ApplyColumnAlignments();
    LocalizedTextView::Present(companyName, this, "companyName", Translate(startup.startupCompanyName));
    // With 2 bought out of 5 this reads "x2 (5)".
    buyCount->SetText(fmt::format("x{} ({})", startup.GetBuyCount(), startup.GetMaxCount()));
    ShowMoney(*costText, startup.GetNextCost());
    LocalizedTextView::Present(itemName, this, "itemName", Translate(startup.itemNameTag));
    PresentPeriod(period, this, "period", startup.itemPeriod);
    ShowMoney(*income, startup.GetItemIncome());
    ShowMoney(*totalIncome, startup.GetTotalIncome());
}

void StartupPopup::ApplyColumnAlignments()
{
    using enum HorizontalAlignment;
    const bool mirrored =
        LocalizedTextDirectionResolver::IsRightToLeft(LocalizationService::Instance()->Localization());
    for (const Ref<TextGraphic>& label : {itemIncomeLabel, itemPeriodLabel, totalIncomeLabel}) {
        label->SetHorizontalAlignment(mirrored ? Right : Left);
        auto& row = *label->GetObject().GetParent()->Get<HorizontalLayoutGroup>();
        row.reverse = mirrored;
        row.MarkLayoutDirty();
    }
    // The value sits opposite its caption: right in a left-to-right language, left in a mirrored
    // one.
    period->SetHorizontalAlignment(mirrored ? Left : Right);
}

void StartupPopup::UpdateCollectButton()
{
    ShowMoney(*incomeButtonText, startupCompany->GetGeneratedIncome());
    incomeButton->SetInteractable(startupCompany->GetGeneratedIncome() > 0);
}

void StartupPopup::ChangeMoneyEvent()
{
    // Sets only the colour; the cost text itself comes from SetLabels.
    costText->color = Logic::instance->HasMoney(startupCompany->GetNextCost()) ? successColor : failColor;
}

void StartupPopup::BuyClick()
{
    // The buy button does not depend on the wallet, so a click without enough money gets here. It
    // warns and leaves the popup open.
    if (!Logic::instance->HasMoney(startupCompany->GetNextCost())) {
        GUIManager::instance->ShowWarningPopup(WarningType::Money);
        return;
    }
    AudioManager::PlaySound("startup");
    CloseClick();
    startupCompany->Buy(false);
}

void StartupPopup::AdsClick()
{
    // The lambda keeps its own reference to the startup, so the reward goes to the one shown when
    // the video was requested, even if SetData has bound another since.
    const auto reward = [this, startup = startupCompany] {
        CloseClick();
        startup->Buy(true);
    };
    AdsIntegration::instance->ShowStartupFreeItem({*this, reward});
}

void StartupPopup::CollectButtonCLick()
{
    AudioManager::PlaySound("click");
    startupCompany->CollenctIncome();
}

void StartupPopup::OnDestroy()
{
    LocalizedTextView::Release({companyName, itemName, period});
    Unsubscribe();
    PopupController::OnDestroy();
}
