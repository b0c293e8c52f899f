/*
 * Lists the purchases that the running level offers, each with its price, the income it is
 * expected to add and the further money needed before that income comes. ListMoves walks the
 * unlocked companies, then the areas, then the factory, and the Add functions append to one shared
 * vector. Most estimates rest on the income of a single dividend share, either as the company
 * reports it or recomputed for a changed set of parameters. Whether the wallet can pay is asked
 * separately, through IsAffordable.
 */
#include "playtest/player/Move.h"

#include "simulation/Logic.h"
#include "simulation/areas/Area.h"
#include "simulation/companies/Company.h"
#include "simulation/factory/IngotsFactory.h"
#include "simulation/factory/SingleTimer.h"
#include "simulation/holdings/Holding.h"
#include "simulation/parameters/Defaults.h"
#include "simulation/startups/StartupCompany.h"

#include <algorithm>

namespace {

using Moves = std::vector<Move>;
using Companies = std::vector<Ref<Company>>;

/// How many dividend shares the player means to buy after an issue, or of a new district's company.
constexpr int SharesInABatch = 10;
/// The parts of a company's income that each step of automation saves from being missed or left lying.
constexpr float AutomationGains[] = {0.5f, 0.15f};

/// The income a second of one dividend share, were these the company's parameters.
float GetShareIncome(const Company& company, const ParameterMap& parameters)
{
    // Each parameter adds up to 1 to its factor, in proportion to its level. With an income
    // parameter at 5 of 10 and another kind at 10 of 10, the share earns 1.5 * 2 = 3 times its
    // base. The cap matters for pooled levels, which can exceed the maximum.
    float income = 1;
    float speed = 1;
    for (const CompanyParameter& parameter : parameters) {
        const bool paysMore = Defaults::instance->GetParameter(parameter.type)->pClass == ParameterClass::Income;
        (paysMore ? income : speed) += std::min(1.0f, static_cast<float>(parameter.level) / parameter.maxLevel);
    }
    return company.GetBaseDividendShareIncome() * income * speed / company.GetIncomeTimer();
}

float GetShareIncome(const Company& company)
{
    return company.GetTotalDividendShareIncome() / company.GetFinalIncomeTimer();
}

float GetGain(const Company& company, const ParameterMap& parameters)
{
    // Counts only the dividend shares already held, so the gain is 0 for a company without any.
    return (GetShareIncome(company, parameters) - GetShareIncome(company)) * company.GetDividendShares();
}

void PlanDividendShares(Move& move, const Company& company)
{
    // A share's price depends on how many are held, so a scratch record is priced at each count in
    // turn, and the company itself stays untouched. With 4 shares held, it adds up the prices at
    // counts 4 to 13.
    CompanyData future(company.id, 0, company.GetPlace());
    future.baseVotingShareCost = company.GetBaseVotingShareCost();
    for (int bought = 0; bought < SharesInABatch; ++bought) {
        future.dividendShares = company.GetDividendShares() + bought;
        // Adds to what the move already holds, so a district can sum over several companies.
        move.followUp += future.GetDividendShareCost();
        move.gain += GetShareIncome(company);
    }
}

/// Both lead to an issue, which pays once the dividend shares have run out.
void AddVotingShareOrIssue(Moves& moves, const Company& company)
{
    const int missing = company.GetMaxVotingShares() - company.GetVotingShares();
    const float issueCost = company.GetIssueVotingSharesMoneyCost();
    if (missing == 0 && !company.CanDoIssueVotingShares())
        return;
    // Missing voting shares come first, one to a move. The issue itself is offered only when none
    // is missing.
    Move move = missing > 0 ? Move{MoveKind::VotingShare, company.id, {company.GetVotingShareBuyCost()}}
                            : Move{MoveKind::Issue, company.id, {issueCost}};
    // While dividend shares are still for sale, an issue brings nothing new yet, and the move
    // keeps a gain of 0.
    if (company.CanDoIssueVotingShares() && !company.HasDividendSharesToBuy()) {
        // The rest of the way to the issue, without what this move pays itself: with 3 shares
        // missing at 100 each and an issue at 1000, that is 300 + 1000 - 100 = 1200. It is
        // assigned, so it must come before the dividend shares are added.
        move.followUp = missing * company.GetVotingShareBuyCost() + issueCost - move.price.money;
        PlanDividendShares(move, company);
    }
    moves.push_back(move);
}

void AddUpgrades(Moves& moves, const Company& company)
{
    const Price price{company.GetUpgradeParameterMoneyCost(), 0, company.GetUpgradeParameterPlatinaCost()};
    for (const CompanyParameter& parameter : company.GetParameters()) {
        // The raise is tried on a copy of the actual parameters, while the limit is checked
        // against the company's own level. Every type the company has must also be among the
        // actual ones, as the result of Find is used unchecked.
        ParameterMap raised = company.GetActualParameters();
        ++raised.Find(parameter.type)->level;
        if (parameter.level < parameter.maxLevel)
            moves.push_back({MoveKind::Upgrade, company.id, price, GetGain(company, raised), 0, parameter.type});
    }
}

float GetPoolingGain(const Companies& members)
{
    float gain = 0;
    for (const Ref<Company>& member : members) {
        // Starts from the member's own levels and adds those of the others for each type it shares
        // with them; a type it lacks is not gained. Three members with levels 3, 2 and 4 of one
        // type are each reckoned with 9, which GetGain then caps.
        ParameterMap pooled = member->GetParameters();
        for (const Ref<Company>& other : members) {
            for (const CompanyParameter& theirs : other->GetParameters()) {
                if (CompanyParameter* shared = pooled.Find(theirs.type); shared && other != member)
                    shared->level += theirs.level;
            }
        }
        gain += GetGain(*member, pooled);
    }
    return gain;
}

void AddHolding(Moves& moves, Company& company, HoldingIteratorItem candidate, int position)
{
    const Logic& logic = *Logic::instance;
    Companies members = candidate.isHolding ? logic.GetHolding(candidate.id)->GetCompanies()
                                            : Companies{logic.GetCompany(candidate.id)};
    // The costs are asked for the partner's side alone, so this has to come before the company
    // joins the list.
    const Price price{
        logic.GetUpdateHoldingMoneyCost(company, members), 0, logic.GetUpdateHoldingPlatinaCost(company, members)};
    members.emplace_back(company);
    // One member without a controlling stake rules the candidate out. Its position is still
    // counted by the caller, so later candidates keep their place in the window.
    if (std::ranges::all_of(members, [](const Ref<Company>& member) { return member->HasControllingStake(); }))
        moves.push_back({MoveKind::Holding, company.id, price, GetPoolingGain(members), 0, {}, position});
}

void AddHoldings(Moves& moves, Company& company)
{
    HoldingIterator candidates = Logic::instance->GetHoldingIterator(company.id);
    const std::optional<HoldingIteratorItem> first = candidates.Get();
    // The iterator goes round in a circle, so the walk ends when the first candidate comes up
    // again. Position 0 lets that one through at the start, and with no candidates the loop never
    // runs.
    for (int position = 0; first && (position == 0 || candidates.Get() != first); ++position, candidates.Next())
        AddHolding(moves, company, candidates.Get().value(), position);
}

void AddCompanyMoves(Moves& moves, Company& company)
{
    if (company.HasDividendSharesToBuy())
        moves.push_back(
            {MoveKind::DividendShare, company.id, {company.GetDividendShareCost()}, GetShareIncome(company)});
    if (company.GetDividendShares() > 0 && company.GetAutoMode() != AutoMode::Income) {
        // The current mode picks the gain: on an income of 100, the first step is reckoned at 50
        // and the second at 15. Income mode has to be kept out above, as the table has no entry
        // for it.
        moves.push_back({MoveKind::Automation, company.id, {company.GetAutoMoneyCost(), company.GetAutoGoldCost()},
            company.GetPlayerIncomePerSecond() * AutomationGains[static_cast<int>(company.GetAutoMode())]});
    }
    AddVotingShareOrIssue(moves, company);
    if (company.HasControllingStake())
        AddUpgrades(moves, company);
    // A company that is already in a holding gets no such moves; it can still turn up as a partner
    // for others.
    if (company.HasControllingStake() && !company.GetHolding())
        AddHoldings(moves, company);
}

Move AppraiseDistrict(const Area& area)
{
    Move move{MoveKind::District, area.GetID(), {area.GetMoneyCost(), area.GetGoldCost()}};
    for (const Company* company : area.GetCompanies())
        PlanDividendShares(move, *company);
    // For a startup with a cost of 100 and items that each earn 30 in 60 seconds, this adds 700 to
    // the follow-up and 30 / 60 * 4 = 2 to the gain.
    if (const Ref<StartupCompany>& startup = area.startupCompany) {
        // About the cheaper half of its items.
        move.followUp += startup->cost * 7;
        move.gain += startup->GetItemIncome() / startup->itemPeriod * 4;
    }
    return move;
}

void AddAreaMove(Moves& moves, const Area& area)
{
    const Ref<StartupCompany>& startup = area.startupCompany;
    // A locked area is offered only when the level lets it be unlocked, and an unlocked one only
    // while its startup has an item left.
    if (area.IsUnlocked() && startup && startup->HasItemToBuy()) {
        moves.push_back({MoveKind::StartupItem, area.GetID(), {startup->GetNextCost()},
            startup->GetItemIncome() / startup->itemPeriod});
    } else if (!area.IsUnlocked() && Logic::instance->CanUnlockArea(area.GetID())) {
        moves.push_back(AppraiseDistrict(area));
    }
}

void AddFactoryMoves(Moves& moves, const IngotsFactory& factory)
{
    // Factory moves carry no gain, since they add no money income that could be compared with the
    // others.
    if (!factory.IsIngotsUpgradMax())
        moves.push_back({MoveKind::FactorySpeed, 0, {factory.GetTimerUpgradeCost()}});
    if (factory.GetPrestigeLevel() < factory.prestigeUpgradeSeries && !factory.prestigeTimer->IsExisted())
        moves.push_back({MoveKind::FactoryPrestige, 0, {factory.GetPrestigeUpgradeCost()}});
}

} // namespace

bool Move::IsAffordable() const
{
    const Logic& logic = *Logic::instance;
    return logic.HasMoney(price.money) && logic.HasGold(price.gold) && logic.HasPlatina(price.platina);
}

std::vector<Move> ListMoves()
{
    const Logic& logic = *Logic::instance;
    Moves moves;
    for (const Ref<Company>& company : logic.companies) {
        if (company->Unlocked())
            AddCompanyMoves(moves, *company);
    }
    for (const Ref<Area>& area : logic.areas)
        AddAreaMove(moves, *area);
    AddFactoryMoves(moves, *logic.ingotsFactory);
    return moves;
}

float GetIncomePerSecond()
{
    // The total is for one tick, so 500 a tick with a timer of 5 makes 100 a second.
    return Logic::instance->GetTotalPlayerIncomePerTick() / Logic::instance->trendTimerMax;
}
