/*
 * Lists the steps that lead from the welcome through the first share and its income to the first
 * earnings made alone. Each function sets up one step: it prepares the view, shows its text and
 * registers what is to happen on the reply, tap, visit or sum that it waits for. The functions
 * return at once, so whatever has to happen later belongs in the callbacks. FirstShare fixes their
 * order.
 */
#include "engine/ui/Button.h"
#include "tutorial/script/Script.h"

namespace {

constexpr float FirstEarnings = 10;

void Welcome(Stage& stage)
{
    stage.gui.SetCosmosCamera(true);
    stage.gui.ShowWidgets(false);
    stage.TellAndStay(
        {.key = "tutorial_step_0", .reply = Reply::LetsGo, .delay = 2}, [&] { stage.gui.SetCosmosCamera(false); });
}

void VisitBakery(Stage& stage)
{
    stage.ShowFirstCompanyAlone();
    stage.AwaitVisit(stage.first, {.key = "tutorial_step_2"});
}

void ExplainShares(Stage& stage)
{
    stage.gui.ShowCompanyWindow(stage.first);
    // Read once and copied into the callback, so the gift equals the sum named in the text even if
    // the price changes before the reply.
    const float cost = stage.first.GetDividendShareCost();
    stage.Tell(
        {.key = "tutorial_step_3", .money = cost, .reply = Reply::Thanks, .about = {stage.tutorial._buyDivShares}},
        [&stage, cost] { stage.Gift(cost); });
}

void BuyFirstShare(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.gui.ShowCompanyWindow(stage.first);
    // Only a player without a share gets help, and only for the price of one.
    if (stage.first.GetDividendShares() == 0)
        stage.CoverShortfall(stage.first.GetDividendShareCost());
    stage.Hint("tutorial_step_5");
    const auto hasShare = [&] { return stage.first.GetDividendShares() > 0; };
    stage.AwaitTap(
        {.button = stage.tutorial._buyDivShares, .free = true, .until = hasShare}, [&] { stage.HideHint(); });
}

void ExplainIncome(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.Tell({.key = "tutorial_step_6", .reply = Reply::GotIt, .about = {stage.tutorial._getIncome}});
}

void CollectIncome(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.gui.ShowCompanyWindow(stage.first);
    // Asks for the share again, although the purchase came two steps earlier, before waiting for
    // income.
    stage.EnsureFirstShare();
    stage.Hint("tutorial_step_8");
    // Looks at the whole balance, not at what was collected during this step, and needs more than
    // the sum: 10 is not enough, 11 is.
    const auto hasEarned = [&] { return stage.logic.GetMoney() > FirstEarnings; };
    stage.AwaitTap({.button = stage.tutorial._getIncome, .free = true, .until = hasEarned}, [&] {
        stage.HideHint();
        stage.HideScreens();
    });
}

void ShowWallet(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.ShowFirstCompanyAlone();
    stage.gui.ShowFlyObject(FlyType::Money);
    stage.TellAndStay({.key = "tutorial_step_9", .reply = Reply::Next});
}

void ExplainStreetCollecting(Stage& stage)
{
    stage.Unlock(MoneyCounter);
    stage.ShowFirstCompanyAlone();
    stage.TellAndStay(
        {.key = "tutorial_step_11", .reply = Reply::GotIt}, [&] { stage.tutorial.ResetTutorialSavedValue(); });
}

void EarnAlone(Stage& stage)
{
    stage.Unlock(MoneyCounter | WindowClose);
    stage.ShowFirstCompanyAlone();
    stage.AllowPanning(false);
    stage.Say({.key = "tutorial_step_12", .money = FirstEarnings, .reply = Reply::OnIt}, [&] { stage.HandOver(); });
    // Registered right after the text, not from its reply. The text and the wait use the same
    // constant, so the sum the player reads is the sum that counts.
    stage.AwaitEarnings(FirstEarnings, [&] { stage.HideScreens(); });
}

} // namespace

Script::Steps Script::FirstShare()
{
    return {Welcome, VisitBakery, ExplainShares, BuyFirstShare, ExplainIncome, CollectIncome, ShowWallet,
        ExplainStreetCollecting, EarnAlone};
}
