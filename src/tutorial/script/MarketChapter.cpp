/*
 * Lists the steps that show the table of companies, stage a falling price as news, let the player
 * sell the voting shares and play the fall out on the chart. ExplainRows plants the event on which
 * the later steps depend: the news steps present it, and PlayEvent runs until it is over. Two jobs
 * last longer than their step function and run as routines, ShowTable and PlayEvent. Farewell
 * closes the tutorial as a whole and comes last in Market.
 */
#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/graphics/LineChart.h"
#include "screens/company/CompanyNewEventPopup.h"
#include "screens/company/CompanyWindow.h"
#include "screens/table/CompaniesTableWindow.h"
#include "tutorial/script/Script.h"

#include <fmt/core.h>

namespace {

constexpr unsigned Hud = Counters | CompaniesButton;
constexpr float CrashDepth = 1;
constexpr int CrashTicks = 10;

void AnnounceTable(Stage& stage)
{
    stage.Unlock(Hud);
    stage.HideScreens();
    stage.Tell({.key = "tutorial_step_47", .reply = Reply::Next});
}

void OpenTable(Stage& stage)
{
    stage.Unlock(Hud);
    stage.Hint("tutorial_step_48");
    stage.AwaitTap({.button = stage.tutorial._allCompanies, .after = 2}, [&] { stage.HideHint(); });
}

/// A resumed step starts a frame before the level is ready, when the table would refuse to open.
Routine ShowTable(Ref<GUIManager> gui)
{
    // Looks once a frame. If the level is ready already, the loop is skipped and no frame is lost.
    while (!GUIManager::IsGameplayReady())
        co_await NextFrame{};
    gui->ShowCompaniesTableWindow();
}

GameObject* FindPart(const GameObject& object, std::string_view name)
{
    // Searches depth first: a child is compared before its own children, and those before its next
    // sibling. Where a name occurs twice, the first in that order wins. The object that the search
    // starts from is not compared.
    for (const std::unique_ptr<GameObject>& child : object.GetChildren()) {
        if (GameObject* found = child->GetName() == name ? child.get() : FindPart(*child, name))
            return found;
    }
    return nullptr;
}

GameObject& PartOf(const GameObject& screen, std::string_view name)
{
    // Throws instead of returning null, so a part that was renamed shows up at once, with its name
    // and the screen's path.
    if (GameObject* part = FindPart(screen, name))
        return *part;
    throw std::logic_error(fmt::format("The tutorial needs a part named {} in {}.", name, screen.GetPath()));
}

/// What the mentor leaves free over the table, however many companies it lists: its title, the chart of the wealth
/// with its figures, and the top row. She may stand over the rows below it, which the list scrolls into view.
std::vector<Subject> TableSubjects(Stage& stage)
{
    // ShowTable may still be waiting when this runs, so the window and its named parts must exist
    // before the table is opened. Whether they are shown plays no part in the search.
    const GameObject& table = stage.gui.companiesTableWindow->GetObject();
    return {PartOf(table, "TitleBar"), PartOf(table, "Wealth"),
        Subject::TopRowOf(*stage.gui.companiesTableWindow->itemsParent)};
}

void ExplainWealthChart(Stage& stage)
{
    stage.Unlock(Hud);
    stage.tutorial.Perform(ShowTable(stage.gui));
    stage.TellAndStay({.key = "tutorial_step_49", .reply = Reply::Next, .about = TableSubjects(stage)});
}

void ExplainRows(Stage& stage)
{
    stage.Unlock(Hud);
    stage.tutorial.Perform(ShowTable(stage.gui));
    stage.TellAndStay({.key = "tutorial_step_50", .reply = Reply::Next, .about = TableSubjects(stage)}, [&] {
        // Done on the reply, so the event is not there while the rows are being explained. Without
        // it the news steps would have nothing to present, and PlayEvent would end at once.
        stage.first.ClearTrend();
        stage.first.AddEvent(false, CrashDepth, CrashTicks);
    });
}

void BreakNews(Stage& stage)
{
    stage.Unlock(Hud);
    stage.HideScreens();
    stage.gui.ShowWidgets(true);
    stage.gui.SetCameraFocus(stage.first.GetBuildingGO());
    // OpenNews asks for this button again, so that it doesn't depend on this step having run just
    // before.
    stage.gui.ShowCompanyNewEventButton(&stage.first, true);
    stage.TellAndStay({.key = "tutorial_step_53", .reply = Reply::Next});
}

void OpenNews(Stage& stage)
{
    stage.Unlock(Hud);
    stage.gui.ShowCompanyNewEventButton(&stage.first, true);
    stage.Say({.key = "tutorial_step_54", .about = {stage.tutorial._newEventButton}});
    stage.AwaitTap({.button = stage.tutorial._newEventButton, .after = 3});
}

void ExplainNews(Stage& stage)
{
    stage.Unlock(Hud);
    stage.gui.ShowCompanyEventPopup(&stage.first);
    stage.Tell(
        {.key = "tutorial_step_55", .reply = Reply::Next, .about = {stage.gui.companyNewEventPopup->eventDescription}});
}

void GoToCompany(Stage& stage)
{
    stage.Unlock(Hud);
    stage.gui.ShowCompanyEventPopup(&stage.first);
    stage.Hint("tutorial_step_56");
    stage.AwaitTap({.button = stage.tutorial._popEventButton, .after = 2}, [&] { stage.HideHint(); });
}

void ShowRecentPrices(Stage& stage, unsigned moreControls)
{
    // The extra controls are joined to the common ones. Passing 0, as the selling step does, keeps
    // Browsing out.
    stage.Unlock(OwnersTools | Selling | moreControls);
    // The chart's range is set first, so the window opens with it.
    stage.gui.companyWindow->SetChartCountToLow();
    stage.gui.ShowCompanyWindow(stage.first);
}

void AdviseSelling(Stage& stage)
{
    ShowRecentPrices(stage, Browsing);
    stage.Tell({.key = "tutorial_step_57", .reply = Reply::Next, .about = {stage.tutorial._sellVotingShares}});
}

void SellVotingShares(Stage& stage)
{
    ShowRecentPrices(stage, 0);
    stage.Hint("tutorial_step_58");
    // Selling some of the shares is not enough: going from 30 to 10 leaves the step waiting, and
    // only 0 ends it.
    const auto soldOut = [&] { return stage.first.GetVotingShares() == 0; };
    stage.AwaitTap({.button = stage.tutorial._sellVotingShares, .until = soldOut}, [&] { stage.HideHint(); });
}

/// Prices hold still during the tutorial, so this alone moves the company through its event.
Routine PlayEvent(Ref<Tutorial> tutorial, Ref<Company> company)
{
    Log::Info(company->HasEvent() ? "cor start True" : "cor start False");
    // One update a second until the event is over. Both references were taken by value, so the
    // routine still has them after the step function has returned.
    while (company->HasEvent()) {
        company->TrendUpdate();
        Log::Info("wait");
        co_await Seconds{1};
    }
    Log::Info("end");
    // Only after the event's end, so the explanation that follows finds the whole fall on the
    // chart. With no event this comes immediately.
    tutorial->NextStep();
}

void WatchCrash(Stage& stage)
{
    ShowRecentPrices(stage, Browsing);
    // Has no reply and awaits no tap: the routine started below is what moves the tutorial on.
    stage.Say({.key = "tutorial_step_59", .about = {stage.gui.companyWindow->chart}});
    stage.tutorial.Perform(PlayEvent(stage.tutorial, stage.first));
}

void ExplainCrash(Stage& stage)
{
    ShowRecentPrices(stage, Browsing);
    stage.Tell({.key = "tutorial_step_60", .reply = Reply::Next, .about = {stage.gui.companyWindow->chart}});
}

void Farewell(Stage& stage)
{
    // Completion comes before the last text and doesn't depend on the player's reply to it.
    stage.tutorial.Complete();
    stage.tutorial._screenBlocker->SetActive(true);
    stage.HideScreens();
    stage.Say({.key = "tutorial_step_51", .reply = Reply::LetsPlay}, [&] { stage.HandOver(); });
    // Runs right after the text has been requested, not on its reply; the reply only hands over.
    stage.tutorial.ReleaseSubscriptions();
    stage.tutorial.StopMentorTween();
}

} // namespace

Script::Steps Script::Market()
{
    return {AnnounceTable, OpenTable, ExplainWealthChart, ExplainRows, BreakNews, OpenNews, ExplainNews, GoToCompany,
        AdviseSelling, SellVotingShares, WatchCrash, ExplainCrash, Farewell};
}
