/*
 * Draws a kind of task, sets a target just beyond what the player holds, adds a reward, and later
 * matches company events against the task. Kinds fall into two groups: for some the count is a
 * level read back from the holdings, for the others it is a tally of events. GetReachedLevel()
 * draws that line by returning nothing for the second group. A kind has to be known to ActionOf(),
 * GetTarget() and, if it concerns one company, IsAboutOneCompany().
 */
#include "simulation/tasks/Tasker.h"

#include "base/Random.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

#include <cmath>

namespace {

using enum CompanyEventType;

constexpr std::array BasicKinds{
    DividendBuyCount, DividendBuyCompany, DividendBuyTotal, VotingBuyCompany, VotingBuyTotal};
constexpr std::array AdvancedKinds{
    AutomationCompany, ParameterCount, ParameterCompany, ParameterTotal, EmissionCompany, EmissionTotal};
// Income per tick must be above this, not equal to it, for the advanced kinds to join the draw.
constexpr float IncomeForAdvancedKinds = 500;
constexpr float RewardWithoutIncome = 200;

struct Reward {
    Curr currency;
    float amount;
};

/// The class of action that advances a kind of task.
std::optional<CompanyEventType> ActionOf(CompanyEventType kind)
{
    // AutomationCompany is both a kind and its own action. Bare actions such as DividendClass fall
    // to the default, which is how IsTaskKind() tells them from kinds.
    switch (kind) {
    case DividendBuyCount:
    case DividendBuyCompany:
    case DividendBuyTotal: return DividendClass;
    case VotingBuyCompany:
    case VotingBuyTotal: return VotingClass;
    case AutomationCompany: return AutomationCompany;
    case ParameterCount:
    case ParameterCompany:
    case ParameterTotal: return ParameterClass;
    case EmissionCompany:
    case EmissionTotal: return EmissionClass;
    default: return std::nullopt;
    }
}

int NextMultiple(int step, int above)
{
    // Strictly above: step 5 gives 15 for 12 and also for 10, so a level task never starts out
    // complete.
    return step * (above / step + 1);
}

std::optional<int> UpTo(int limit, int target)
{
    // A target past the limit is refused, not lowered. With 2000 dividend shares held, the next
    // total is 2250 against a limit of 2000, and no task is made.
    return target <= limit ? std::optional(target) : std::nullopt;
}

std::optional<int> OnceIf(bool possible)
{
    return possible ? std::optional(1) : std::nullopt;
}

std::optional<int> NextVotingMilestone(int held)
{
    // Must stay in ascending order, as the first match wins: 5 held gives 10, and 40 held gives
    // nothing.
    for (const int milestone : {3, 5, 10, 20, 40}) {
        if (milestone > held)
            return milestone;
    }
    return std::nullopt;
}

int DividendTotalStep(int held)
{
    // Steps widen with the holdings: 180 held leads to 200, 200 to 250, and 1000 to 1250.
    return held < 200 ? 25 : held < 1000 ? 50 : 250;
}

int VotingTotalStep(int held)
{
    // 19 held leads to 20, 20 to 25, 50 to 100, and 300 to 400.
    return held < 20 ? 5 : held < 50 ? 25 : held < 300 ? 50 : 100;
}

std::optional<Reward> GetRareReward(CompanyEventType kind, float target)
{
    // A root lets the reward grow far slower than the target: 30 dividend purchases give 3 + 5 = 8
    // gold.
    const auto root = [target](float power) { return std::trunc(std::pow(target, power)); };
    switch (kind) {
    case DividendBuyCount: return Reward{Curr::Gold, root(0.33333334f) + 5};
    case DividendBuyTotal: return Reward{Curr::Platina, 5};
    case VotingBuyCompany: return Reward{Curr::Gold, 7};
    case VotingBuyTotal: return Reward{Curr::Platina, root(0.2f) + 5};
    case ParameterTotal: return Reward{Curr::Gold, 5};
    case EmissionTotal: return Reward{Curr::Gold, root(0.25f) + 10};
    default: return std::nullopt;
    }
}

Reward DrawReward(CompanyEventType kind, float target, float moneyPerTick)
{
    // Kinds with a rare reward get it in half the draws; the others always pay money.
    if (const std::optional<Reward> rare = GetRareReward(kind, target); rare && Random::Range(0, 2) == 1)
        return *rare;
    // Worth 10 or 15 ticks of income: at 40 per tick, 400 or 600.
    const float money = Finite((kind == DividendBuyCompany ? 10.0f : 15.0f) * moneyPerTick);
    return {Curr::Money, money == 0 ? RewardWithoutIncome : money};
}

} // namespace

bool Tasker::IsTaskKind(CompanyEventType type)
{
    return ActionOf(type).has_value();
}

bool Tasker::IsAboutOneCompany(CompanyEventType type)
{
    // Decides whether a task stores a company's id, and whether ProcessEvent() insists on that
    // company. A kind left out here accepts events from any company.
    return type == DividendBuyCompany || type == VotingBuyCompany || type == AutomationCompany ||
        type == ParameterCompany || type == EmissionCompany;
}

std::optional<GameTask> Tasker::GetNewTask(bool mandatory)
{
    if (logic.IsTutorialActive() || logic.GetGameTask().isActive() || (!mandatory && Random::Range(0, 10) < 3))
        return std::nullopt;
    const float moneyPerTick = logic.GetTotalPlayerIncomePerTick();
    const CompanyEventType kind = ChooseKind(moneyPerTick);
    const std::optional<GameTask> task = TryToMakeTask(kind, moneyPerTick);
    // The second try keeps the kind but draws the company anew, so it can succeed where the first
    // company had nothing left to ask for.
    return task ? task : TryToMakeTask(kind, moneyPerTick);
}

CompanyEventType Tasker::ChooseKind(float moneyPerTick)
{
    tempTaskList.assign(BasicKinds.begin(), BasicKinds.end());
    // Erased before the advanced kinds are added, so a basic kind is never drawn twice running,
    // while an advanced one can be. At least 4 kinds remain.
    std::erase(tempTaskList, previousType);
    if (moneyPerTick > IncomeForAdvancedKinds)
        tempTaskList.insert(tempTaskList.end(), AdvancedKinds.begin(), AdvancedKinds.end());
    // Remembered even if no task can be made from it, so the next request avoids a basic kind that
    // has just failed.
    previousType = tempTaskList[Random::Range(0, static_cast<int>(tempTaskList.size()))];
    return previousType;
}

std::optional<GameTask> Tasker::TryToMakeTask(CompanyEventType type, float moneyPerTick) const
{
    // Kinds about totals need an unlocked company too, though they do not store its id.
    const Company* company = GetRandomUnlockedCompany();
    const std::optional<int> target = company ? GetTarget(type, *company) : std::nullopt;
    if (!target)
        return std::nullopt;
    const auto needCount = static_cast<float>(*target);
    const Reward reward = DrawReward(type, needCount, moneyPerTick);
    const int companyID = IsAboutOneCompany(type) ? company->GetID() : GameTask::NoCompany;
    GameTask task;
    task.SetData(type, companyID, needCount, reward.amount, reward.currency);
    return task;
}

std::optional<int> Tasker::GetTarget(CompanyEventType type, const Company& company) const
{
    const int dividends = logic.SumOverCompanies(&Company::GetDividendShares);
    const int votes = logic.GetTotalVotingShares();
    const int freeLevels = logic.SumOverCompanies(&Company::GetFreeLevels);
    const int upgrades = logic.SumOverCompanies(&Company::GetParameterUpgradeCount);
    const int ownDividends = company.GetDividendShares();
    switch (type) {
    // Grows with the square root of the shares: 900 held give a root of 30, and 5 * (6 + 1) = 35
    // purchases.
    case DividendBuyCount: return 5 * (ToInt(std::sqrt(static_cast<float>(dividends)) / 5) + 1);
    case DividendBuyCompany:
        return UpTo(Company::GetDividendCap(CompanyData::MaxIssues) - ownDividends, NextMultiple(5, ownDividends));
    case DividendBuyTotal: return UpTo(2000, NextMultiple(DividendTotalStep(dividends), dividends));
    case VotingBuyCompany: return NextVotingMilestone(company.GetVotingShares());
    case VotingBuyTotal: return NextMultiple(VotingTotalStep(votes), votes);
    case AutomationCompany: return OnceIf(company.GetAutoMode() != AutoMode::Income);
    // Asks for 1 to 3 upgrades and leaves at least one free level over: with 3 free levels, a draw
    // of 3 is refused.
    case ParameterCount: return UpTo(freeLevels - 1, Random::Range(1, 4));
    case ParameterCompany: return OnceIf(company.GetFreeLevels() >= 2);
    case ParameterTotal: return UpTo(std::min(100, freeLevels - 1), NextMultiple(3, upgrades));
    case EmissionCompany: return OnceIf(company.CanDoIssueVotingShares());
    case EmissionTotal:
        return UpTo(CompanyData::MaxIssues * (static_cast<int>(logic.companies.size()) - 1),
            NextMultiple(3, logic.GetTotalIssueVotingSharesCount()));
    default: return std::nullopt;
    }
}

Company* Tasker::GetRandomUnlockedCompany() const
{
    std::vector<Company*> unlocked = logic.GetLoadedCompanies();
    std::erase_if(unlocked, [](const Company* company) { return !company->Unlocked(); });
    return unlocked.empty() ? nullptr : unlocked[Random::Range(0, static_cast<int>(unlocked.size()))];
}

void Tasker::UpdateCounter(GameTask& task) const
{
    if (const std::optional<int> level = GetReachedLevel(task))
        task.Set(*level);
}

std::optional<int> Tasker::GetReachedLevel(const GameTask& task) const
{
    // Looked up for every kind, but read only by the two company cases below; with NoCompany the
    // result goes unused.
    const Ref<Company> company = logic.GetCompany(task.companyID);
    switch (task.type) {
    case DividendBuyCompany: return company->GetDividendShares();
    case DividendBuyTotal: return logic.SumOverCompanies(&Company::GetDividendShares);
    case VotingBuyCompany: return company->GetVotingShares();
    case VotingBuyTotal: return logic.GetTotalVotingShares();
    case ParameterTotal: return logic.SumOverCompanies(&Company::GetParameterUpgradeCount);
    case EmissionTotal: return logic.GetTotalIssueVotingSharesCount();
    default: return std::nullopt;
    }
}

bool Tasker::ProcessEvent(CompanyEvent companyEvent)
{
    GameTask& task = logic.GetGameTask();
    // The completeness test makes ProcessEvent() report a task's completion once; later events
    // return false.
    if (!task.isActive() || task.isComplete() || ActionOf(task.type) != companyEvent.type)
        return false;
    if (IsAboutOneCompany(task.type) && task.companyID != companyEvent.companyID)
        return false;
    // The holdings must already have changed when the event arrives, since a level is read afresh
    // and may move by more than 1, or down. An emission for one company needs just 1, so it is set
    // outright.
    if (const std::optional<int> level = GetReachedLevel(task))
        task.Set(*level);
    else if (task.type == EmissionCompany)
        task.Set(1);
    else
        task.Plus();
    return task.isComplete();
}
