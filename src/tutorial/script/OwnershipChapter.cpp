/*
 * Lists the steps in which the player buys all the voting shares of the first company, issues new
 * ones and earns money for an upgrade. Money for the next purchase is added in the callbacks, at
 * the cost that holds at that moment. OpenIssue and IssueShares form a pair, since the hint put up
 * by the first is taken down by the second. Ownership fixes the order.
 */
#include "engine/ui/Button.h"
#include "tutorial/script/Script.h"

namespace {

constexpr float Capital = 500;
constexpr float Goal = 500;
constexpr unsigned Known = MoneyCounter | GoldCounter | AutoButton;

void GiveCapital(Stage& stage)
{
    stage.Unlock(Known);
    // The screens are hidden before the gift is made, and both wait for the reply.
    stage.TellAndStay({.key = "tutorial_step_24", .money = Capital, .reply = Reply::Thanks}, [&] {
        stage.HideScreens();
        stage.Gift(Capital);
    });
}

void ReturnToBakery(Stage& stage)
{
    stage.Unlock(Known);
    stage.gui.ShowWidgets(true);
    stage.AwaitVisit(stage.first, {.key = "tutorial_step_25"}, [&] { stage.AllowPanning(true); });
}

void ExplainVotingShares(Stage& stage)
{
    stage.Unlock(Known);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.Tell({.key = "tutorial_step_26", .reply = Reply::GotIt, .about = {stage.tutorial._buyVotingShares}});
}

void BuyAllVotingShares(Stage& stage)
{
    stage.Unlock(Known | Buying);
    stage.gui.ShowCompanyWindow(stage.first);
    // The target is the company's maximum, read when the step starts, after its window has been
    // opened.
    stage.AwaitVotingShares(stage.first, "tutorial_step_27", stage.first.GetMaxVotingShares());
}

void ExplainIssue(Stage& stage)
{
    stage.Unlock(Known | IssueButton);
    stage.gui.ShowCompanyWindow(stage.first);
    // Adds the cost of the issue on the reply. OpenIssue adds it again at the tap, so money spent
    // between the two steps doesn't block the issue.
    stage.Tell({.key = "tutorial_step_28", .reply = Reply::Next, .about = {stage.tutorial._companyIssueSecond}},
        [&] { stage.logic.AddMoney(stage.first.GetIssueVotingSharesMoneyCost()); });
}

void OpenIssue(Stage& stage)
{
    stage.Unlock(Known | IssueButton);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.Hint("tutorial_step_29");
    // The large button shows only while an issue is possible, which a repaired save cannot promise.
    const Ref<Button>& large = stage.tutorial._companyIssueSecond;
    // Chosen once, after the window has been opened, and not changed if the large button appears
    // or goes later. The callback leaves the hint standing, because the next step shows the same
    // text.
    stage.AwaitTap({.button = large->GetObject().IsActiveSelf() ? large : stage.tutorial._companyIssue},
        [&] { stage.logic.AddMoney(stage.first.GetIssueVotingSharesMoneyCost()); });
}

void IssueShares(Stage& stage)
{
    stage.Unlock(Known);
    // Takes away this way out of the popup until the issue is tapped. The callback restores the
    // button, so it must stay in step with this line.
    Stage::Show(stage.tutorial._issueClose, false);
    stage.gui.ShowDoIssueVotingSharesPopup(stage.first);
    stage.Hint("tutorial_step_29");
    stage.AwaitTap({.button = stage.tutorial._popIssue}, [&] {
        stage.HideHint();
        Stage::Show(stage.tutorial._issueClose, true);
    });
}

void AdmireBuilding(Stage& stage)
{
    stage.Unlock(Counters);
    // Turns the camera to the building, which is the subject here; no company window is opened in
    // this step.
    stage.gui.SetCameraFocus(stage.first.GetBuildingGO());
    stage.TellAndStay({.key = "tutorial_step_30", .reply = Reply::Next});
}

void SuggestMoreShares(Stage& stage)
{
    stage.Unlock(Counters);
    // The reset belongs to this reply, so it comes before the last step starts waiting for
    // earnings.
    stage.Tell({.key = "tutorial_step_31", .reply = Reply::OnIt}, [&] { stage.tutorial.ResetTutorialSavedValue(); });
}

void EarnUpgrade(Stage& stage)
{
    stage.Unlock(Counters | AutoButton | IssueButton | Browsing | Buying);
    stage.HandOver();
    stage.AllowPanning(true);
    // Reaching 500 also pays for one upgrade, in money and in platinum. Both costs are read at
    // that moment, so they fit the state the company has by then.
    stage.AwaitEarnings(Goal, [&] {
        stage.logic.AddMoney(stage.first.GetUpgradeParameterMoneyCost());
        stage.logic.AddPlatina(static_cast<float>(stage.first.GetUpgradeParameterPlatinaCost()));
    });
}

} // namespace

Script::Steps Script::Ownership()
{
    return {GiveCapital, ReturnToBakery, ExplainVotingShares, BuyAllVotingShares, ExplainIssue, OpenIssue, IssueShares,
        AdmireBuilding, SuggestMoreShares, EarnUpgrade};
}
