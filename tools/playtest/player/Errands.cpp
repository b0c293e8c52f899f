/*
 * Turns one purchase or chore into a series of button taps, all sent through a single Hands
 * member. Make chooses a route by the kind of move, and the private helpers open the right window
 * before they tap the button in it. Some helpers clear their screens afterwards, while an open
 * company window is left standing. The id of the company opened last is kept, so that several
 * moves on one company need not pass through the city each time.
 */
#include "playtest/player/Errands.h"

#include "playtest/player/Move.h"
#include "screens/parameters/ParameterComplexView.h"
#include "simulation/Logic.h"
#include "simulation/areas/Area.h"
#include "simulation/companies/Company.h"
#include "simulation/factory/IngotsFactory.h"
#include "simulation/startups/StartupCompany.h"

#include <fmt/core.h>

namespace {

/// A smaller pile than this many seconds of all income is left for the next round.
constexpr float WorthwhileSeconds = 30;
const std::string FactoryWidget = "IngotsFactoryWidget/Open";

} // namespace

void Errands::Make(const Move& move)
{
    switch (move.kind) {
    case MoveKind::DividendShare: return TapInCompany(move.subject, "BuyDividend");
    case MoveKind::VotingShare: return TapInCompany(move.subject, "BuyVoting");
    case MoveKind::Issue: TapInCompany(move.subject, "Issue"); return Confirm("DoIssueVotingSharesPopup", "Confirm");
    case MoveKind::Automation: TapInCompany(move.subject, "Auto"); return Confirm("AutoModePopup", "Automate");
    case MoveKind::Upgrade: return Upgrade(move);
    case MoveKind::Holding: return JoinHolding(move);
    case MoveKind::StartupItem: return TapInStartup(*Logic::instance->areas[move.subject], "Buy");
    case MoveKind::District: return hands.TapInCity(fmt::format("UnlockAreaWidget_{}/Unlock", move.subject));
    case MoveKind::FactorySpeed: return TapInFactory("Timer/Upgrade");
    case MoveKind::FactoryPrestige: return TapInFactory("Prestige/Upgrade");
    }
}

void Errands::Collect()
{
    // The threshold grows with the level: at an income of 100 a second, a pile is worth the way
    // from 3000 on.
    const float worthwhile = WorthwhileSeconds * GetIncomePerSecond();
    for (const Ref<Area>& area : Logic::instance->areas) {
        for (const Company* company : area->GetCompanies()) {
            // With the mode Empty, any waiting income is fetched, however small. In Income mode
            // the company is passed over, and in a mode between the two the pile must reach the
            // threshold.
            const bool stalled = company->GetAutoMode() == AutoMode::Empty;
            const bool waits = company->GetAutoMode() != AutoMode::Income && company->HasIncome();
            if (waits && (stalled || company->GetIncomeAccumulation() >= worthwhile))
                hands.TapInCity(fmt::format("CompanyWidget_{}/Collect", company->id));
        }
        if (area->startupCompany && area->startupCompany->GetGeneratedIncome() > worthwhile)
            TapInStartup(*area, "Collect");
    }
    if (Logic::instance->ingotsFactory->HasReward())
        hands.TapInCity(FactoryWidget);
}

void Errands::ClaimTask()
{
    // Tap answers the known popups but closes no other screen, so the city has to be cleared
    // first.
    hands.ReturnToCity();
    hands.Tap("TaskButton/Task");
    hands.Tap("TaskPopup/Claim");
    // It pays when its button has shrunk away.
    hands.Wait(1);
}

void Errands::CompleteMission()
{
    hands.ReturnToCity();
    hands.Tap("Footer/Mission");
    hands.Tap("LevelMissionPopup/Next");
}

void Errands::Idle(double seconds)
{
    hands.ReturnToCity();
    hands.Wait(seconds);
}

void Errands::TapInCompany(int companyID, const std::string& button)
{
    // The button patterns do not say whose window is open, so an open window is used again only if
    // the same company was opened last. The exchange stands first so that the new id is stored in
    // either case.
    if (std::exchange(shownCompanyID, companyID) != companyID || !hands.IsShown("CompanyWindow/Close"))
        hands.TapInCity(fmt::format("CompanyWidget_{}/Open", companyID));
    hands.Tap("CompanyWindow/" + button);
}

void Errands::TapInStartup(const Area& area, const std::string& button)
{
    // The area must have a startup company, as it is used here without a check.
    hands.TapInCity(fmt::format("StartupCompanyWidget_{}/Open", area.startupCompany->startupCompanyName));
    Confirm("StartupPopup", button);
}

void Errands::TapInFactory(const std::string& button)
{
    // With gold waiting, the first tap only collects it.
    for (int tap = 0; tap < 2 && !hands.IsShown("IngotsFactoryPopup/Close"); ++tap)
        hands.TapInCity(FactoryWidget);
    hands.Tap("IngotsFactoryPopup/" + button);
}

void Errands::Upgrade(const Move& move)
{
    TapInCompany(move.subject, "Departments");
    hands.Tap("DividendSharesInfoPopup/" + ParameterComplexView::NameOf(move.parameter));
    hands.Tap("BoostParameterPopup/Upgrade");
    // IsShown is also true for a covered window. With the popups left open, the next TapInCompany
    // for this company would skip the city and tap at a button out of reach.
    hands.ReturnToCity();
}

void Errands::JoinHolding(const Move& move)
{
    TapInCompany(move.subject, "Holding");
    // The partner's position counts from 0, so 0 confirms the candidate shown first and 2 taps
    // Next twice.
    for (int skipped = 0; skipped < move.partner; ++skipped)
        hands.Tap("HoldingTreeWindow/Next");
    Confirm("HoldingTreeWindow", "Confirm");
}

/// A screen that is still open afterwards would be in the way of the next errand.
void Errands::Confirm(const std::string& screen, const std::string& button)
{
    hands.Tap(screen + "/" + button);
    if (hands.IsShown(screen + "/Close"))
        hands.Tap(screen + "/Close");
}
