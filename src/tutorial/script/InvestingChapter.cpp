/*
 * Lists the steps in which the player is given capital, buys shares up to ten and automates the
 * first company's income. Two of them prepare the next one by adding the price of the automation
 * in their callbacks. Automate changes the popup for its own use, and part of that is undone only
 * by the step after it, so those two belong together. Investing fixes the order.
 */
#include "engine/ui/Button.h"
#include "services/ads/AdsManager.h"
#include "tutorial/script/Script.h"

namespace {

constexpr float Capital = 300;
constexpr int WantedShares = 10;
constexpr float Goal = 250;

void GiveCapital(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.ShowFirstCompanyAlone();
    // Text and gift use the same constant, so the player gets exactly the sum that is named.
    stage.TellAndStay(
        {.key = "tutorial_step_14", .money = Capital, .reply = Reply::Thanks}, [&] { stage.Gift(Capital); });
}

void ExplainInvesting(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.ShowFirstCompanyAlone();
    stage.TellAndStay({.key = "tutorial_step_15", .reply = Reply::Next});
}

void ReturnToBakery(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.ShowFirstCompanyAlone();
    stage.AwaitVisit(stage.first, {.key = "tutorial_step_16"});
}

void BuyTenShares(Stage& stage)
{
    stage.Unlock(MoneyCounter | GoldCounter);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.EnsureFirstShare();
    const Ref<Button>& buy = stage.tutorial._buyDivShares;
    // Reads the holding anew at each call, for instance 3 of the wanted 10. It serves both to
    // start the count and as the condition that ends the step.
    const auto count = [&] {
        return stage.CountUpTo("tutorial_step_19", stage.first.GetDividendShares(), WantedShares);
    };
    // The callback runs after this function has returned, so it needs its own copy of count. The
    // button may be held by reference because it is a member of the tutorial and not a local.
    stage.Say({.key = "tutorial_step_17", .reply = Reply::OnIt, .about = {buy}}, [&stage, &buy, count] {
        stage.HandOver();
        count();
        // The tap is awaited only from the reply on, whereas the steps that use Hint start waiting
        // at once.
        stage.AwaitTap({.button = buy, .free = true, .until = count}, [&] { stage.HideHint(); });
    });
}

void ExplainAutomation(Stage& stage)
{
    stage.Unlock(MoneyCounter | GoldCounter);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.Tell({.key = "tutorial_step_20", .reply = Reply::Next, .about = {stage.tutorial._getIncome}},
        [&] { stage.logic.AddMoney(stage.first.GetAutoMoneyCost()); });
}

void OpenAutomation(Stage& stage)
{
    stage.Unlock(MoneyCounter | GoldCounter | AutoButton);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.Hint("tutorial_step_21");
    stage.AwaitTap({.button = stage.tutorial._companyAuto}, [&] {
        // Adds the price once more, as it stands at the tap, on top of what the step before gave.
        stage.logic.AddMoney(stage.first.GetAutoMoneyCost());
        stage.HideHint();
    });
}

void Automate(Stage& stage)
{
    stage.Unlock(MoneyCounter | GoldCounter | AutoButton);
    // The popup can't be closed with this button until the automation has been tapped; the
    // callback brings it back.
    Stage::Show(stage.tutorial._autoClose, false);
    stage.gui.ShowAutoModePopup(stage.first, nullptr);
    // Stays off beyond this step's callback; ShowAutomationAtWork switches it on again.
    stage.tutorial._adsAuto->SetActive(false);
    stage.Hint("tutorial_step_21");
    stage.AwaitTap({.button = stage.tutorial._popAuto}, [&] {
        stage.HideHint();
        stage.HideScreens();
        Stage::Show(stage.tutorial._autoClose, true);
        // The manager may be absent, and the step has to work without it.
        if (AdsManager::instance)
            AdsManager::instance->RequestInitialization("tutorial_automation_enabled");
    });
}

void ShowAutomationAtWork(Stage& stage)
{
    stage.Unlock(MoneyCounter | GoldCounter);
    stage.tutorial._adsAuto->SetActive(true);
    stage.ShowFirstCompanyAlone();
    stage.AllowPanning(false);
    stage.Tell({.key = "tutorial_step_22", .reply = Reply::GotIt}, [&] { stage.tutorial.ResetTutorialSavedValue(); });
}

void LookAround(Stage& stage)
{
    stage.Unlock(MoneyCounter | GoldCounter | AutoButton | Browsing);
    stage.gui.ShowWidgets(true);
    stage.AllowPanning(true);
    stage.Say({.key = "tutorial_step_23", .money = Goal, .reply = Reply::OnIt}, [&] { stage.HandOver(); });
    // Waits from the start of the step, whether or not the text has been answered. The text names
    // the same 250.
    stage.AwaitEarnings(Goal);
}

} // namespace

Script::Steps Script::Investing()
{
    return {GiveCapital, ExplainInvesting, ReturnToBakery, BuyTenShares, ExplainAutomation, OpenAutomation, Automate,
        ShowAutomationAtWork, LookAround};
}
