/*
 * Fills an income block and a speed block and stretches the window to fit them. The first
 * SetData() measures the untouched layout, and each later one places everything relative to those
 * measurements, so repeated openings do not add up. An upgrade reported by a block or by
 * GUIManager ends in UpdateParameterCallback(), which runs the opener's callback and closes the
 * popup.
 */
#include "screens/company/DividendSharesInfoPopup.h"

#include "base/format/MyUtilits.h"
#include "base/text/Culture.h"
#include "engine/ui/Button.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/formatting/LocalizedTextFormatter.h"
#include "screens/GUIManager.h"
#include "screens/parameters/ParameterBlock.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/sound/AudioManager.h"

namespace {

void SetAnchoredY(RectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, y});
}

} // namespace

void DividendSharesInfoPopup::SetData(Company& shown, Callback<> onUpgraded)
{
    // Must precede FillBlocks(), which can change the block heights; ApplyLayout() must follow it,
    // since it reads the new ones.
    MeasureOnce();
    company = shown;
    updateCompanyWindowAction = std::move(onUpgraded);
    FillBlocks();
    ApplyLayout();
    if (Logic::instance->IsTutorialActive() && lastParamButton)
        setTutorialParameterButton(*lastParamButton);

    Event<>& upgraded = GUIManager::instance->upgradeParameterEvent;
    // Removing before adding leaves a single subscription however often the popup is filled; a
    // second one would run the callback and the closing twice for one upgrade.
    upgraded.Remove(*this, &DividendSharesInfoPopup::UpdateParameterCallback);
    upgraded.Add(*this, &DividendSharesInfoPopup::UpdateParameterCallback);
}

void DividendSharesInfoPopup::UpdateParameterCallback()
{
    AudioManager::PlaySound("upgrade");
    updateCompanyWindowAction();
    CloseClick();
}

void DividendSharesInfoPopup::UpdateLabels()
{
    // The income texts are plain money amounts, so only the speed texts are translated anew.
    if (company)
        speedBlock->SetValues(GetTotalSpeedText(), GetBaseSpeedText());
}

std::string DividendSharesInfoPopup::FormatSpeed(float speed)
{
    const LogicalTextDirection direction = LocalizedTextDirectionResolver::Resolve(
        LocalizationService::Instance()->Localization(), LocalizedTextDirectionPolicy::Locale);
    // The number is marked as left-to-right so that it keeps its order inside a right-to-left
    // sentence. It shows at most one decimal: 2.5 stays 2.5, and 3 has none.
    return LocalizedTextFormatter::Format(direction, Translate("speed_value"),
        {LocalizedTextSegment::LeftToRight(Culture::Current().Format(speed, "0.#"))});
}

std::string DividendSharesInfoPopup::GetBaseSpeedText() const
{
    return FormatSpeed(company->GetIncomeTimer());
}

std::string DividendSharesInfoPopup::GetTotalSpeedText() const
{
    return FormatSpeed(company->GetFinalIncomeTimer());
}

void DividendSharesInfoPopup::OnDestroy()
{
    // At shutdown the manager may already be gone.
    if (GUIManager::instance)
        GUIManager::instance->upgradeParameterEvent.RemoveAll(*this);
    PopupController::OnDestroy();
}

void DividendSharesInfoPopup::FillBlocks()
{
    const Callback<> onUpgraded(*this, &DividendSharesInfoPopup::UpdateParameterCallback);
    incomeBlock->SetData(*company, ParameterClass::Income,
        MyUtilits::FormatMoney(company->GetTotalDividendShareIncome(), true),
        MyUtilits::FormatMoney(company->GetBaseDividendShareIncome(), true), onUpgraded);
    speedBlock->SetData(*company, ParameterClass::Speed, GetTotalSpeedText(), GetBaseSpeedText(), onUpgraded);
    const Ref<Button> lastOfSpeed = speedBlock->GetLastParamButton();
    // The speed block sits lower, so its last button wins; the income block's is the fallback, and
    // both may be missing.
    lastParamButton = lastOfSpeed ? lastOfSpeed : incomeBlock->GetLastParamButton();
}

void DividendSharesInfoPopup::MeasureOnce()
{
    if (std::exchange(layoutInitialized, true))
        return;
    windowRectTransform = RectTransform::Of(*window);
    incomeRectTransform = RectTransform::Of(incomeBlock->GetObject());
    speedRectTransform = RectTransform::Of(speedBlock->GetObject());
    regularWindowHeight = windowRectTransform->GetSize().y;
    regularWindowPositionY = windowRectTransform->GetAnchoredPosition().y;
    regularIncomeHeight = incomeRectTransform->GetSize().y;
    regularSpeedHeight = speedRectTransform->GetSize().y;
    // Positions are block centres, negative downwards. An income block 200 high at -130 has its
    // top 30 below the parent's: -100 + 130. A speed block 100 high at -300 then leaves a gap of
    // 20: -50 + 300 - 30 - 200.
    blocksTopInset = -regularIncomeHeight / 2 - incomeRectTransform->GetAnchoredPosition().y;
    blocksSpacing =
        -regularSpeedHeight / 2 - speedRectTransform->GetAnchoredPosition().y - blocksTopInset - regularIncomeHeight;
}

void DividendSharesInfoPopup::ApplyLayout()
{
    const float incomeHeight = incomeBlock->GetCurrentHeight();
    const float speedHeight = speedBlock->GetCurrentHeight();
    // If the income block grows from 200 to 260, growth is 60: the window becomes 60 taller and
    // moves down 30, which keeps the top edge of a centred window in place. With an inset of 30
    // and a gap of 20, the income block moves to -160 and a speed block of 100 to -360.
    const float growth = (incomeHeight - regularIncomeHeight) + (speedHeight - regularSpeedHeight);
    windowRectTransform->SetSize(Axis::Vertical, regularWindowHeight + growth);
    SetAnchoredY(*windowRectTransform, regularWindowPositionY - growth / 2);
    SetAnchoredY(*incomeRectTransform, -blocksTopInset - incomeHeight / 2);
    SetAnchoredY(*speedRectTransform, -blocksTopInset - incomeHeight - blocksSpacing - speedHeight / 2);
}
