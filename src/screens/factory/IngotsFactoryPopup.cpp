/*
 * Fills a popup with the state of one ingots factory, takes money for its two upgrades and keeps
 * the figures current while the popup is open. SetDataAndShow is the way in: it picks the factory,
 * writes both upgrade blocks, shows the popup and subscribes to the factory's two timers and to
 * the wallet. From then on ticks refresh the rest times, a fired timer unlocks collecting or
 * redraws the blocks, and a change of money recolours the prices. The upgrade clicks pay first,
 * then change the factory, then redraw from it, so the popup holds no levels or prices of its own.
 */
#include "screens/factory/IngotsFactoryPopup.h"

#include "base/format/MyUtilits.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/LocalizationService.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/common/Labels.h"
#include "screens/common/RewardedButton.h"
#include "screens/hud/DisabledButtonClickHandler.h"
#include "simulation/Logic.h"
#include "simulation/factory/IngotsFactory.h"

#include <fmt/core.h>

using Localization::LocalizationService;

namespace {

constexpr const char* MaxText = "MAX";

std::string CountText(int ingots)
{
    return fmt::format("X{}", ingots);
}

// A rest below zero, such as -0.2 on a late tick, is shown as zero instead of a negative time.
std::string RestText(float restSeconds)
{
    return MyUtilits::GetTimeString(std::max(restSeconds, 0.0f));
}

// A total of zero gives a full bar and avoids the division: 3 of 12 fills 0.25, 0 of 0 fills 1.
void SetProgress(UpgradeBlock& block, const std::string& text, float done, float total)
{
    block.progressText->SetText(text);
    block.progressFill->fillAmount = total > 0 ? done / total : 1;
}

void SetAffordable(UpgradeBlock& block, bool affordable)
{
    block.upgradeButton->SetInteractable(affordable);
    block.upgradeButtonValue->color = affordable ? block.normalColor : block.badColor;
}

// The wallet is checked before anything is taken, so a false result means that no money has moved
// and the caller must not upgrade.
bool TryPay(float cost)
{
    if (!Logic::instance->HasMoney(cost))
        return false;
    Logic::instance->AddMoney(-cost);
    return true;
}

} // namespace

void IngotsFactoryPopup::SetDataAndShow()
{
    // The exchange sets the flag and returns its old value, so Init runs on the first call alone.
    // A second run would add every click handler again, and one tap would then buy twice.
    if (!std::exchange(isInited, true))
        Init();
    // Has to come before the updates, which read it, and before Show, because Subscribe does
    // nothing without a factory.
    ingotsFactory = Logic::instance->ingotsFactory;
    UpdateData();
    UpdateButtons();
    UpdateLabels();
    Show();
    // Does nothing if OnEnable has already subscribed while the popup was being shown.
    Subscribe();
}

void IngotsFactoryPopup::Init()
{
    ConfigureDisabledButtonWarnings();
    collectButton->onClick.Add(*this, &IngotsFactoryPopup::CollectClick);
    // Both upgrades share the same block type, but the boost applies to the prestige wait alone,
    // so the timer's block hides its button for good.
    timerUpgradeBlock.boostButton->GetObject().SetActive(false);
    timerUpgradeBlock.upgradeButton->onClick.Add(*this, &IngotsFactoryPopup::UpgradeTimerClick);
    ingotsUpgradeBlock.upgradeButton->onClick.Add(*this, &IngotsFactoryPopup::UpgradePrestigeClick);
    // The factory is looked up at the moment of the click, so this one handler also serves a
    // factory set by a later SetDataAndShow.
    ingotsUpgradeBlock.boostButton->onClick.Add(*this, [this] { ingotsFactory->BoostPrestigeTimer(); });
    BindRewardedButton(*ingotsUpgradeBlock.boostButton, IngotsFactory::PrestigeBoostPlacement);
}

void IngotsFactoryPopup::ConfigureDisabledButtonWarnings()
{
    ConfigureDisabledButtonWarning(*collectButton, {*this, ShowCollectNotReadyWarning});
    ConfigureDisabledButtonWarning(*timerUpgradeBlock.upgradeButton, {*this, ShowNotEnoughMoneyWarning});
    ConfigureDisabledButtonWarning(*ingotsUpgradeBlock.upgradeButton, {*this, ShowNotEnoughMoneyWarning});
}

// Reuses a handler that already sits on the button's object and adds one where there is none, so a
// button ends up with a single warning for taps while it is disabled.
void IngotsFactoryPopup::ConfigureDisabledButtonWarning(Button& button, Callback<> action)
{
    auto* handler = button.GetObject().Get<DisabledButtonClickHandler>();
    if (!handler)
        handler = &button.GetObject().Add<DisabledButtonClickHandler>();
    handler->Configure(button, std::move(action));
}

void IngotsFactoryPopup::ShowNotEnoughMoneyWarning()
{
    if (GUIManager::instance)
        GUIManager::instance->ShowWarningPopup(WarningType::Money);
}

void IngotsFactoryPopup::ShowCollectNotReadyWarning()
{
    if (GUIManager::instance)
        GUIManager::instance->ShowWarningPopup(WarningType::Ingots_not_ready);
}

void IngotsFactoryPopup::CollectClick()
{
    ingotsFactory->CollectReward();
    // Locks the button at once. It opens again when the ingots timer fires, or when UpdateData
    // finds a reward.
    collectButton->SetInteractable(false);
}

void IngotsFactoryPopup::UpgradeTimerClick()
{
    if (!TryPay(ingotsFactory->GetTimerUpgradeCost()))
        return;
    ingotsFactory->UpgradeTimer();
    UpdateData();
    // The payment was announced while the old price still held.
    UpdateButtons();
}

void IngotsFactoryPopup::UpgradePrestigeClick()
{
    // The wait is tested first, so a click that arrives during it returns before TryPay can take
    // any money.
    if (IsPrestigeWaiting() || !TryPay(ingotsFactory->GetPrestigeUpgradeCost()))
        return;
    ingotsFactory->UpgradePrestige();
    UpdatePrestigeBlock();
}

void IngotsFactoryPopup::UpdateData()
{
    collectIngotsCountText->SetText(CountText(ingotsFactory->GetTotalIngotsCountToCollect(0)));
    UpdateTimerBlock();
    UpdatePrestigeBlock();
    collectButton->SetInteractable(ingotsFactory->HasReward());
    const SingleTimer& batch = *ingotsFactory->ingotsTimer;
    // A timer that is not running passes an empty text, which hides the rest time.
    SetCollectRestTime(batch.IsInProgress() ? RestText(batch.GetRestSeconds()) : "");
}

// Progress counts from the lowest level of the series, not from zero. With a minimum of 2, a
// maximum of 10 and level 5, the total is 8 and 3 are done: the text is "3/8" and the bar is at
// 0.375. At the maximum, done is set equal to the total, so the bar is full whatever the level
// says.
void IngotsFactoryPopup::UpdateTimerBlock()
{
    UpgradeBlock& block = timerUpgradeBlock;
    const IngotsFactory& factory = *ingotsFactory;
    const bool atMax = factory.IsIngotsUpgradMax();
    const int total = factory.GetIngotsSerieCountMax() - factory.GetIngotsSerieCountMin();
    const int done = atMax ? total : factory.GetIngotsLevel() - factory.GetIngotsSerieCountMin();
    SetProgress(block, atMax ? MaxText : fmt::format("{}/{}", done, total), static_cast<float>(done),
        static_cast<float>(total));
    ShowMoney(*block.upgradeButtonValue, factory.GetTimerUpgradeCost());
    // The argument is an offset from the current level: 0 asks for the present duration, 1 for the
    // one after the next upgrade.
    block.nowValueText->SetText(MyUtilits::GetTimeString(factory.GetTimerDuration(0)));
    block.neexValueText->SetText(atMax ? MaxText : MyUtilits::GetTimeString(factory.GetTimerDuration(1)));
    block.upgradeButton->GetObject().SetActive(!atMax);
}

// Has three states. Below the last level the upgrade button shows, during the wait the boost
// button replaces it, and at the last level without a wait neither is visible.
void IngotsFactoryPopup::UpdatePrestigeBlock()
{
    UpgradeBlock& block = ingotsUpgradeBlock;
    const IngotsFactory& factory = *ingotsFactory;
    const int level = factory.GetPrestigeLevel();
    const int levels = factory.prestigeUpgradeSeries;
    const bool waiting = IsPrestigeWaiting();
    ShowMoney(*block.upgradeButtonValue, factory.GetPrestigeUpgradeCost());
    block.nowValueText->SetText(CountText(factory.GetTotalIngotsCountToCollect(0)));
    block.neexValueText->SetText(level >= levels ? MaxText : CountText(factory.GetTotalIngotsCountToCollect(1)));
    block.upgradeButton->GetObject().SetActive(level < levels && !waiting);
    block.boostButton->GetObject().SetActive(waiting);
    // Borrows the tick handler to draw the countdown straight away, instead of leaving the old bar
    // until the next second passes.
    if (waiting)
        OneSecondPrestigeEvent(factory.prestigeTimer->GetRestSeconds(), factory.GetPrestigeTimer());
    else
        SetProgress(
            block, fmt::format("{} / {}", level, levels), static_cast<float>(level), static_cast<float>(levels));
}

// Both conditions are needed because FirePrestigeEvent redraws the block from inside the firing.
// With IsInProgress alone, that redraw would still show the countdown and the boost button.
bool IngotsFactoryPopup::IsPrestigeWaiting() const
{
    // While it fires the timer is still in progress, but the factory has already cleared it.
    const SingleTimer& timer = *ingotsFactory->prestigeTimer;
    return timer.IsInProgress() && timer.IsExisted();
}

void IngotsFactoryPopup::UpdateButtons()
{
    SetAffordable(timerUpgradeBlock, Logic::instance->HasMoney(ingotsFactory->GetTimerUpgradeCost()));
    SetAffordable(ingotsUpgradeBlock, Logic::instance->HasMoney(ingotsFactory->GetPrestigeUpgradeCost()));
}

// Called from both OnEnable and SetDataAndShow, so the flag keeps each handler from being added
// twice. OnEnable may also come before a factory is set, and then the call is simply put off to
// SetDataAndShow.
void IngotsFactoryPopup::Subscribe()
{
    if (isSubscribed || !ingotsFactory || !Logic::instance)
        return;
    // Remembers exactly whom the handlers were added to. Unsubscribe can then detach from those
    // objects even if the popup's factory or the current Logic has been replaced meanwhile.
    subscribedFactory = ingotsFactory;
    subscribedLogic = Logic::instance;
    subscribedFactory->ingotsTimer->OneSecondEvent.Add(*this, &IngotsFactoryPopup::OneSecondIngotsEvent);
    subscribedFactory->ingotsTimer->FireEvent.Add(*this, &IngotsFactoryPopup::FireIngotsEvent);
    subscribedFactory->prestigeTimer->OneSecondEvent.Add(*this, &IngotsFactoryPopup::OneSecondPrestigeEvent);
    subscribedFactory->prestigeTimer->FireEvent.Add(*this, &IngotsFactoryPopup::FirePrestigeEvent);
    subscribedLogic->ChangeMoneyEvent.Add(*this, &IngotsFactoryPopup::UpdateButtons);
    isSubscribed = true;
}

// May be called without a subscription: the remembered references are then null and both steps are
// skipped. Clearing the flag at the end lets the next OnEnable subscribe again.
void IngotsFactoryPopup::Unsubscribe()
{
    if (subscribedFactory) {
        for (const Ref<SingleTimer>& timer : {subscribedFactory->ingotsTimer, subscribedFactory->prestigeTimer}) {
            if (timer) {
                timer->OneSecondEvent.RemoveAll(*this);
                timer->FireEvent.RemoveAll(*this);
            }
        }
    }
    if (subscribedLogic)
        subscribedLogic->ChangeMoneyEvent.RemoveAll(*this);
    subscribedFactory = nullptr;
    subscribedLogic = nullptr;
    isSubscribed = false;
}

void IngotsFactoryPopup::OneSecondIngotsEvent(float restSeconds, float)
{
    SetCollectRestTime(RestText(restSeconds));
}

void IngotsFactoryPopup::FireIngotsEvent()
{
    collectButton->SetInteractable(true);
    SetCollectRestTime("");
}

// Measures against the factory's full wait and ignores the duration that the timer passes. With a
// wait of 600 seconds and 450 left, the bar is at 150 / 600 = 0.25; if a boost cuts the rest to
// 150, it jumps to 0.75.
void IngotsFactoryPopup::OneSecondPrestigeEvent(float restSeconds, float)
{
    // A boost shortens the timer's own duration, but should show as progress.
    const float wait = ingotsFactory->GetPrestigeTimer();
    SetProgress(ingotsUpgradeBlock, RestText(restSeconds) + " / " + RestText(wait), wait - restSeconds, wait);
}

void IngotsFactoryPopup::FirePrestigeEvent()
{
    UpdateData();
    UpdateButtons();
}

void IngotsFactoryPopup::UpdateLabels()
{
    if (!LocalizationService::IsLive())
        return;
    PresentCollectRestTime();
    PresentBoostDuration();
}

// Keeps the value in a field so that UpdateLabels can present it again after a change of language.
// An empty value hides the text object.
void IngotsFactoryPopup::SetCollectRestTime(std::string value)
{
    collectRestTimeValue = std::move(value);
    collectRestTimeText->GetObject().SetActive(!collectRestTimeValue.empty());
    if (LocalizationService::IsLive())
        PresentCollectRestTime();
}

void IngotsFactoryPopup::PresentCollectRestTime()
{
    // The forced direction keeps the parts of the time in order in languages written from right to
    // left.
    LocalizedTextView::Present(collectRestTimeText, this, "collect timer", collectRestTimeValue,
        LocalizedTextDirectionPolicy::ForceLeftToRight);
}

void IngotsFactoryPopup::PresentBoostDuration()
{
    // The value carries a true minus sign, U+2212, in front of the minutes: 30 would be passed as
    // "−30".
    PresentWithValue(GetBoostDurationText(), this, "boost duration", "ingots_factory_boost_minutes_short",
        fmt::format("\u2212{}", IngotsFactory::PrestigeBoostMinutes));
}

// Searches once and keeps the result. Inactive objects must be included, because the boost button
// is hidden outside the prestige wait and its label would not be found.
Ref<Graphic> IngotsFactoryPopup::GetBoostDurationText()
{
    if (!boostDurationText)
        boostDurationText =
            ingotsUpgradeBlock.boostButton->GetObject().GetInChildren<RichText>(Search::IncludeInactive);
    return boostDurationText;
}

void IngotsFactoryPopup::OnDestroy()
{
    LocalizedTextView::Release({collectRestTimeText, boostDurationText});
    PopupController::OnDestroy();
}
