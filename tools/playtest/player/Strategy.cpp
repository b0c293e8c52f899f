/*
 * Picks one move from those on offer by asking four finders in a fixed order: a cheap step of the
 * current task, a small treat, the investment that pays back soonest, then progress on the
 * mission. The first two answer only with moves that can be afforded now, while the last two may
 * name one to save up for. Before they are asked, moves that lack gold or platina are removed. All
 * of this reads the one Logic instance, which must exist first.
 */
#include "playtest/player/Strategy.h"

#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

#include <algorithm>
#include <cmath>

namespace {

using Moves = std::vector<Move>;

// What the player will pay for things that add no income, in seconds of income.
constexpr float SmallChangeSeconds = 15;
constexpr float TaskSeconds = 240;
constexpr float PrestigeSeconds = 120;

/// Of the moves that `wanted` accepts, the one with the least `measure`.
std::optional<Move> FindLeast(const Moves& moves, const auto& wanted, const auto& measure)
{
    std::optional<Move> least;
    for (const Move& move : moves) {
        // The strict comparison keeps the first of equals, so the order of the moves settles ties.
        if (wanted(move) && (!least || measure(move) < measure(*least)))
            least = move;
    }
    return least;
}

std::optional<Move> FindCheapest(const Moves& moves, const auto& wanted)
{
    return FindLeast(moves, wanted, [](const Move& move) { return move.price.money; });
}

int CountMissingShares()
{
    return std::max(0, Logic::instance->GetLevelMissionSharesCount() - Logic::instance->GetTotalVotingShares());
}

bool LeadsToVotingShares(const Move& move)
{
    return move.kind == MoveKind::VotingShare || move.kind == MoveKind::Issue;
}

std::optional<Move> FindMissionMove(const Moves& moves)
{
    // With enough shares there is nothing left to buy for the mission, and an empty answer means
    // saving money. Districts come up only while shares are missing and no move leads to one.
    if (CountMissingShares() == 0)
        return std::nullopt;
    const auto shares = FindLeast(moves, LeadsToVotingShares,
        [](const Move& move) { return Logic::instance->GetCompany(move.subject)->GetVotingShareBuyCost(); });
    return shares ? shares : FindCheapest(moves, [](const Move& move) { return move.kind == MoveKind::District; });
}

/// How long the mission would take at today's income. The shares will come from the cheaper half of the companies.
float EstimateSecondsLeft()
{
    const Logic& logic = *Logic::instance;
    const float sharePrice = logic.companies[logic.companies.size() / 2]->GetVotingShareBuyCost();
    // With a mission cost of 1000, two shares missing at 100 each, 200 in hand and an income of
    // 10, this gives 100 seconds. Without income it is infinite while money is still missing. Once
    // there is enough money it is not positive, and no investment pays in time.
    return (logic.missionCost + CountMissingShares() * sharePrice - logic.GetMoney()) / GetIncomePerSecond();
}

std::optional<Move> FindInvestment(const Moves& moves)
{
    const float secondsLeft = EstimateSecondsLeft();
    const auto paysInTime = [&](const Move& move) {
        return move.gain > 0 && move.GetOutlay() / move.gain < secondsLeft;
    };
    const float income = std::max(GetIncomePerSecond(), 0.01f);
    return FindLeast(moves, paysInTime, [&](const Move& move) {
        const float saving = std::max(0.0f, move.GetOutlay() - Logic::instance->GetMoney()) / income;
        // Waiting and payback count together. With 100 in hand and an income of 10, an outlay of
        // 300 that gains 2 scores 20 + 150 = 170 and loses to an outlay of 160 that gains 1, at 6
        // + 160 = 166.
        return saving + move.GetOutlay() / move.gain;
    });
}

bool Furthers(const Move& move, const GameTask& task)
{
    using enum CompanyEventType;
    if (task.companyID != GameTask::NoCompany && task.companyID != move.subject)
        return false;
    switch (task.type) {
    case DividendBuyCount:
    case DividendBuyCompany:
    case DividendBuyTotal: return move.kind == MoveKind::DividendShare;
    case AutomationCompany: return move.kind == MoveKind::Automation;
    case ParameterCount:
    case ParameterCompany:
    case ParameterTotal: return move.kind == MoveKind::Upgrade;
    default: return LeadsToVotingShares(move);
    }
}

std::optional<Move> FindTaskMove(const Moves& moves)
{
    const GameTask& task = Logic::instance->GetGameTask();
    if (!task.isActive() || task.isComplete())
        return std::nullopt;
    // The 240 seconds of income are shared among the steps still to do: at an income of 10 with 4
    // steps left, a move must cost less than 600.
    const float budget = TaskSeconds * GetIncomePerSecond() / (task.needCount - task.count);
    return FindCheapest(moves,
        [&](const Move& move) { return Furthers(move, task) && move.price.money < budget && move.IsAffordable(); });
}

std::optional<Move> FindTreat(const Moves& moves)
{
    const float income = GetIncomePerSecond();
    const bool needsShares = CountMissingShares() > 0;
    return FindCheapest(moves, [&](const Move& move) {
        const bool tempts = move.kind == MoveKind::FactorySpeed || move.kind == MoveKind::FactoryPrestige ||
            (needsShares && LeadsToVotingShares(move));
        const float seconds = move.kind == MoveKind::FactoryPrestige ? PrestigeSeconds : SmallChangeSeconds;
        return tempts && move.price.money < seconds * income && move.IsAffordable();
    });
}

/// Money is worth waiting for; gold and platina come too slowly. A district that is next in line keeps its gold.
void DropWhatIsOutOfReach(Moves& moves)
{
    const Logic& logic = *Logic::instance;
    const auto lacksMetal = [&](const Move& move) {
        return !logic.HasGold(move.price.gold) || !logic.HasPlatina(move.price.platina);
    };
    // Districts stay for now even without the metal, so that the search below can see one that is
    // next in line. Removing them here would leave the automation moves in.
    std::erase_if(moves, [&](const Move& move) { return move.kind != MoveKind::District && lacksMetal(move); });
    if (const auto best = FindInvestment(moves); best && best->kind == MoveKind::District)
        std::erase_if(moves, [](const Move& move) { return move.kind == MoveKind::Automation; });
    std::erase_if(moves, lacksMetal);
}

} // namespace

std::optional<Move> ChooseMove(Moves moves)
{
    DropWhatIsOutOfReach(moves);
    for (const auto find : {FindTaskMove, FindTreat, FindInvestment, FindMissionMove}) {
        if (const std::optional<Move> move = find(moves))
            return move;
    }
    return std::nullopt;
}
