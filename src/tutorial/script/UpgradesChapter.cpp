/*
 * Leads the player through upgrading a department of the first company, then lets them earn money
 * on their own. Each step unlocks its controls, opens the windows it needs again and ends with one
 * Tell or Await call on the stage. Some things reach across steps: money for the upgrade is added
 * before it is needed, and a button hidden in one step may be shown again in a later one.
 */
#include "engine/ui/Button.h"
#include "screens/company/DividendSharesInfoPopup.h"
#include "screens/parameters/ParameterBlock.h"
#include "tutorial/script/Script.h"

namespace {

constexpr float Goal = 2000;

void ReturnToBakery(Stage& stage)
{
    stage.Unlock(Counters);
    stage.HideScreens();
    // The action runs after this function has returned. The stage still exists then, but a local
    // variable captured in the same way would not.
    stage.AwaitVisit(stage.first, {.key = "tutorial_step_32", .delay = 0}, [&] { stage.AllowPanning(true); });
}

void ExplainDepartments(Stage& stage)
{
    stage.Unlock(Counters | AutoButton | IssueButton | WindowClose | Buying);
    stage.gui.ShowCompanyWindow(stage.first);
    // Adds the full price of an upgrade on top of what the wallet holds, where CoverShortfall
    // would only fill the gap.
    stage.Tell({.key = "tutorial_step_33", .reply = Reply::Next, .about = {stage.tutorial._companyParam2}},
        [&] { stage.logic.AddMoney(stage.first.GetUpgradeParameterMoneyCost()); });
}

void OpenDepartments(Stage& stage)
{
    stage.Unlock(OwnersTools | WindowClose);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.Hint("tutorial_step_34");
    stage.AwaitTap({.button = stage.tutorial._companyParam2});
}

// The popup belongs on top of the company window, so the window is opened first.
void ShowBreakdown(Stage& stage, unsigned controls)
{
    stage.Unlock(controls);
    stage.gui.ShowCompanyWindow(stage.first);
    stage.gui.ShowDividendSharesInfoPopup(stage.first, nullptr);
}

void ChooseDepartment(Stage& stage)
{
    // Without its close button the popup can't be left except by the tap that is asked for. The
    // end action brings the button back.
    Stage::Show(stage.tutorial._paramInfoClose, false);
    ShowBreakdown(stage, OwnersTools | WindowClose);
    // The popup offers its last department, but the next step upgrades Production, which raises the income.
    if (const Ref<Button> production = stage.gui.dividendSharesInfoPopup->incomeBlock->GetLastParamButton())
        stage.tutorial._popParams = production;
    stage.Hint("tutorial_step_35");
    stage.AwaitTap({.button = stage.tutorial._popParams}, [&] { Stage::Show(stage.tutorial._paramInfoClose, true); });
}

void ShowCloseButtons(Stage& stage, bool shown)
{
    Stage::Show(stage.tutorial._paramInfoClose, shown);
    Stage::Show(stage.tutorial._paramBoostClose, shown);
}

void UpgradeProduction(Stage& stage)
{
    ShowCloseButtons(stage, false);
    ShowBreakdown(stage, OwnersTools | WindowClose);
    stage.gui.ShowBoostParameterPopup(stage.first, stage.first.GetParameters()[ParameterType::Production]);
    // The end action below doesn't undo this; AdmireUpgrade shows it again.
    stage.tutorial._adsParam->SetActive(false);
    stage.Hint("tutorial_step_34");
    stage.AwaitTap({.button = stage.tutorial._popParam}, [&] {
        stage.HideScreens();
        stage.HideHint();
        ShowCloseButtons(stage, true);
    });
}

void AdmireUpgrade(Stage& stage)
{
    ShowBreakdown(stage, OwnersTools | Browsing);
    stage.tutorial._adsParam->SetActive(true);
    const Ref<ParameterBlock> income = stage.gui.dividendSharesInfoPopup->incomeBlock;
    stage.Tell({.key = "tutorial_step_36", .reply = Reply::Next, .about = {income}}, [&] {
        // Done here rather than at the start of EarnSecondCompany, which loads this value: after a
        // restart that step runs again, and a reset there would throw away what was already
        // earned.
        stage.tutorial.ResetTutorialSavedValue();
        stage.HideScreens();
    });
}

void EarnSecondCompany(Stage& stage)
{
    stage.Unlock(OwnersTools | Browsing);
    stage.HandOver();
    stage.AllowPanning(true);
    stage.AwaitEarnings(Goal, [&] { stage.Gift(Script::SecondCompanyCapital); });
}

} // namespace

Script::Steps Script::Upgrades()
{
    // The order is the order of play: ReturnToBakery is step 28 and EarnSecondCompany step 34.
    return {ReturnToBakery, ExplainDepartments, OpenDepartments, ChooseDepartment, UpgradeProduction, AdmireUpgrade,
        EarnSecondCompany};
}
