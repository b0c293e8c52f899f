/*
 * Lists the steps in which the player takes control of the second company and founds a holding
 * with the first one as partner. The explanations at the second company share TellAtDairy, and the
 * steps inside the holding window share ShowHolding, so each of them opens the window it needs and
 * doesn't rely on the step before. Holdings fixes their order.
 */
#include "engine/ui/Button.h"
#include "screens/holding/HoldingTreeWindow.h"
#include "tutorial/script/Script.h"

namespace {

constexpr float Goal = 5000;

void VisitDairy(Stage& stage)
{
    stage.Unlock(OwnersTools | Browsing);
    stage.HideScreens();
    stage.gui.ShowWidgets(true);
    stage.AwaitVisit(stage.second, {.key = "tutorial_step_37", .money = Script::SecondCompanyCapital},
        [&] { stage.AllowPanning(true); });
}

// Without an action of its own a step passes an empty one on to Tell.
void TellAtDairy(Stage& stage, const char* key, const char* reply, Stage::Action then = {})
{
    stage.Unlock(OwnersTools | Browsing);
    stage.gui.ShowCompanyWindow(stage.second);
    stage.Tell({.key = key, .reply = reply, .about = {stage.tutorial._buyVotingShares}}, std::move(then));
}

void ExplainStake(Stage& stage)
{
    TellAtDairy(stage, "tutorial_step_38", Reply::GotIt);
}

void ExplainControl(Stage& stage)
{
    TellAtDairy(stage, "tutorial_step_39", Reply::GotIt);
}

void BuyStake(Stage& stage)
{
    // A player who already has control has nothing to buy here. The check comes before any window
    // is opened, so the step passes unseen.
    if (stage.second.HasControllingStake())
        return stage.tutorial.NextStep();
    stage.Unlock(OwnersTools);
    stage.gui.ShowCompanyWindow(stage.second);
    stage.AwaitVotingShares(stage.second, "tutorial_step_40", stage.second.GetControllingStakeAmount());
}

void ExplainHolding(Stage& stage)
{
    TellAtDairy(stage, "tutorial_step_41", Reply::Next, [&] {
        // The same list prices both gifts, so they pay for the same holding. The costs are worked
        // out when the callback runs, not when the step starts.
        const std::vector<Ref<Company>> partners{stage.first};
        stage.logic.AddPlatina(static_cast<float>(stage.logic.GetUpdateHoldingPlatinaCost(stage.second, partners)));
        stage.logic.AddMoney(stage.logic.GetUpdateHoldingMoneyCost(stage.second, partners));
    });
}

void OpenHolding(Stage& stage)
{
    stage.Unlock(OwnersTools | HoldingButton | WindowClose);
    stage.gui.ShowCompanyWindow(stage.second);
    stage.Hint("tutorial_step_42");
    stage.AwaitTap({.button = stage.tutorial._companyHolding}, [&] { stage.HideHint(); });
}

/// Gives the row of the companies' cards.
Subject ShowHolding(Stage& stage)
{
    stage.Unlock(OwnersTools | HoldingButton | WindowClose);
    // Must come before the next line, which reads the window's parts. The parent is dereferenced
    // unchecked, so the row has to stay inside another object.
    stage.gui.ShowHolding(stage.second.id);
    return *stage.gui.holdingTreeWindow->mainCompanyParent->GetParent();
}

void ShowPartners(Stage& stage)
{
    // ShowHolding runs while the arguments are put together, so the window is asked for before the
    // text is.
    stage.TellAndStay({.key = "tutorial_step_43", .reply = Reply::Next, .about = {ShowHolding(stage)}});
}

void ExplainPooling(Stage& stage)
{
    stage.Tell({.key = "tutorial_step_44", .reply = Reply::Next, .about = {ShowHolding(stage)}});
}

void FoundHolding(Stage& stage)
{
    ShowHolding(stage);
    // Hidden so that the window can't be left by this button before the tap. The callback has to
    // show it again, as no other step of this chapter does.
    Stage::Show(stage.tutorial._holdingClose, false);
    stage.Hint("tutorial_step_45");
    stage.AwaitTap({.button = stage.tutorial._popHolding}, [&] {
        stage.HideHint();
        Stage::Show(stage.tutorial._holdingClose, true);
    });
}

void Congratulate(Stage& stage)
{
    stage.Unlock(Counters);
    stage.HideScreens();
    // The reset comes with this reply, one step before the end; the last step only waits for the
    // earnings.
    stage.Tell({.key = "tutorial_step_46", .reply = Reply::Next}, [&] { stage.tutorial.ResetTutorialSavedValue(); });
}

void GrowFreely(Stage& stage)
{
    stage.Unlock(OwnersTools | HoldingButton | Browsing);
    stage.HandOver();
    stage.AllowPanning(true);
    stage.AwaitEarnings(Goal);
}

} // namespace

Script::Steps Script::Holdings()
{
    return {VisitDairy, ExplainStake, ExplainControl, BuyStake, ExplainHolding, OpenHolding, ShowPartners,
        ExplainPooling, FoundHolding, Congratulate, GrowFreely};
}
