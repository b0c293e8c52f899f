/*
 * Turns the script's short commands into calls on the tutorial, the GUI and the game's logic. A
 * step first sets up its screen, then ends with one Tell or Await call, which leaves a callback
 * behind. Replies and polls go on through NextStep in their callbacks, while a tap is handed to
 * the tutorial as _endStepActions and SetButton. Callbacks may run long after the step's function
 * has returned, so they capture this stage and the companies by reference, and take over the
 * step's own action by value.
 */
#include "tutorial/script/Stage.h"

#include "base/format/MyUtilits.h"
#include "engine/ui/Button.h"
#include "localization/StringExtension.h"
#include "screens/company/CompanyWindow.h"
#include "screens/widgets/CompanyWidget.h"
#include "tutorial/PanelDock.h"

#include <cmath>

namespace {

constexpr float PollSeconds = 1;

std::string WithMoney(const char* key, float money)
{
    return Tutorial::FormatTutorialValue(key, MyUtilits::FormatMoney(money, true));
}

// Looked up afresh and used unchecked, so the company must already have its widget.
CompanyWidget& WidgetOf(const Company& company)
{
    return *company.GetWidget()->GetWidgetObject().Get<CompanyWidget>();
}

void RunIfSet(const Stage::Action& action)
{
    if (action)
        action();
}

} // namespace

Stage::Stage(Tutorial& tutorial)
    : tutorial(tutorial), gui(*GUIManager::instance), logic(*Logic::instance), first(*tutorial._firstCompany),
      second(*tutorial._secondCompany)
{
}

// Takes the complete set, not an addition: a flag left out locks its control. Unlock(Counters),
// for example, hides the window's close button and stops buying, whatever the step before had
// allowed.
void Stage::Unlock(unsigned controls)
{
    Show(tutorial._money, controls & MoneyCounter);
    Show(tutorial._gold, controls & GoldCounter);
    Show(tutorial._platina, controls & PlatinaCounter);
    Show(tutorial._companyAuto, controls & AutoButton);
    Show(tutorial._companyIssue, controls & IssueButton);
    Show(tutorial._companyHolding, controls & HoldingButton);
    Show(tutorial._companyClose, controls & WindowClose);
    Show(tutorial._allCompanies, controls & CompaniesButton);
    tutorial.SetFooterButtonsVisible(controls & CompaniesButton);
    tutorial._switchCompany->SetActive(controls & Switcher);
    tutorial._companyParam1->SetInteractable(controls & Departments);
    tutorial._companyParam2->SetInteractable(controls & Departments);
    tutorial._canByuVotingShares = controls & Buying;
    tutorial._canSellVotingShares = controls & Selling;
    // The window may be open already, with its trade buttons just locked.
    gui.companyWindow->UpdateData();
}

void Stage::Show(const Ref<Button>& button, bool shown)
{
    button->GetObject().SetActive(shown);
}

void Stage::AllowPanning(bool allowed)
{
    tutorial._cameraPanner->SetActive(allowed);
}

void Stage::HideScreens()
{
    Tutorial::ClosePopups();
    gui.ForceHideAll();
}

void Stage::ShowFirstCompanyAlone()
{
    // Hiding comes first; the other way round it would hide the first company's widget too.
    gui.ShowWidgets(false);
    WidgetOf(first).SetEnable(true);
    gui.SetCameraFocus(first.GetBuildingGO());
}

void Stage::Highlight(const Company& company)
{
    gui.SetCameraFocus(company.GetBuildingGO());
    Tutorial::AnimateBuilding(&company.GetBuildingGO());
}

const Ref<Button>& Stage::WidgetButton(const Company& company)
{
    return WidgetOf(company).mainButton;
}

void Stage::Say(const Line& line, Action onReply)
{
    // Assigned even when the line is about nothing, which drops the subjects of the line before.
    if (PanelDock* dock = tutorial._panelBottom->Get<PanelDock>())
        dock->subjects = line.about;
    tutorial.ShowBottomPanel(line.delay, line.money ? WithMoney(line.key, *line.money) : Translate(line.key),
        line.reply ? std::optional(Translate(line.reply)) : std::nullopt, std::move(onReply));
}

void Stage::HideMentor()
{
    tutorial._panelBottom->SetActive(false);
}

void Stage::Hint(const char* key)
{
    tutorial.ShowTopPanel(Translate(key));
}

void Stage::HideHint()
{
    tutorial.ShowTopPanel(std::nullopt);
}

// With 7 held of 10 wanted it shows 3 and a progress of 0.7, and returns false. Holding more than
// was wanted counts as 0 left. The wanted number is a divisor, so it must be above zero.
bool Stage::CountUpTo(const char* key, int held, int wanted)
{
    const std::int64_t left = std::max(wanted - held, 0);
    tutorial.ShowTopPanel(
        Tutorial::FormatTutorialValue(key, left), static_cast<float>(held) / static_cast<float>(wanted));
    return left == 0;
}

void Stage::Gift(float money)
{
    logic.AddMoney(money);
    gui.ShowFlyObject(FlyType::Money);
}

// Rounds up, so that the gift is a whole sum and still suffices: a cost of 100.5 with 40 in the
// wallet brings 61.
void Stage::CoverShortfall(float cost)
{
    if (!logic.HasMoney(cost))
        Gift(std::ceil(cost - logic.GetMoney()));
}

void Stage::EnsureFirstShare()
{
    if (first.GetDividendShares() == 0)
        first.AddFreeDividendShares(1);
}

void Stage::Tell(const Line& line, Action then)
{
    // The mentor is hidden inside the action, hence before NextStep. Hidden afterwards, he would
    // take the next step's line with him.
    TellAndStay(line, [this, then = std::move(then)] {
        RunIfSet(then);
        HideMentor();
    });
}

void Stage::TellAndStay(const Line& line, Action then)
{
    Say(line, [this, then = std::move(then)] {
        RunIfSet(then);
        tutorial.NextStep();
    });
}

void Stage::AwaitTap(const Target& target, Action then)
{
    // Set before the button is armed below, so that a tap finds its action ready. There is no
    // NextStep in it, unlike in the other endings.
    tutorial._endStepActions = [free = target.free, then = std::move(then)] {
        if (free)
            Tutorial::ClosePopups();
        RunIfSet(then);
    };
    // The copy of the target still refers to the caller's Ref, so that Ref must outlive the delay:
    // pass a member, never a temporary.
    tutorial.Delay(target.after, [this, target] { tutorial.SetButton(*target.button, !target.free, target.until); });
}

// Panning stays off afterwards, so the action has to allow it again where it is wanted. The line
// is a copy because its subjects are replaced by the widget's button.
void Stage::AwaitVisit(const Company& company, Line line, Action then)
{
    Highlight(company);
    AllowPanning(false);
    line.about = {WidgetButton(company)};
    Say(line);
    AwaitTap({.button = WidgetButton(company), .after = 2}, std::move(then));
}

void Stage::AwaitVotingShares(const Company& company, const char* hintKey, int wanted)
{
    // Serves twice: called at once, it shows the hint and decides on the gift; as the tap's
    // condition, it reads the shares again. With 7 of 10 held at a price of 50, the wallet is
    // filled up to 50 * 3 + 1 = 151.
    const auto count = [this, &company, hintKey, wanted] {
        return CountUpTo(hintKey, company.GetVotingShares(), wanted);
    };
    // With a little to spare, since paying share by share rounds differently.
    if (!count())
        CoverShortfall(company.GetVotingShareBuyCost() * static_cast<float>(wanted - company.GetVotingShares()) + 1);
    AwaitTap({.button = tutorial._buyVotingShares, .until = count}, [this] { HideHint(); });
}

void Stage::AwaitEarnings(float goal, Action then)
{
    tutorial.LoadTutorialSavedValue();
    EnsureFirstShare();
    // Redraws the hint at each check as well. Progress is the tutorial's saved value, not the
    // wallet: 500 towards a goal of 2000 shows 0.25.
    const auto isReached = [this, goal] {
        tutorial.ShowTopPanel(WithMoney("tutorial_step_13", goal), tutorial.GetSavedValue() / goal);
        return tutorial.GetSavedValue() >= goal;
    };
    tutorial.Poll(PollSeconds, isReached, [this, then = std::move(then)] {
        Tutorial::ClosePopups();
        HideHint();
        RunIfSet(then);
        tutorial.NextStep();
    });
}

// Leaves locks and panning as they are, so the step sets those itself.
void Stage::HandOver()
{
    tutorial._screenBlocker->SetActive(false);
    HideMentor();
}
