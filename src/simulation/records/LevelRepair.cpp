/*
 * Checks a loaded level against the areas of the scene and changes it in place. The constructor
 * collects which companies stand where; Run then sifts the three lists, and afterwards mends the
 * holding counter, the task and the unlocked areas. The checks share sets of what has been
 * accepted so far, so of two entries that claim the same place, member or id, the earlier sound
 * one stays. Each dropped entry, and each mended task or area list, adds one line to the result.
 */
#include "simulation/records/LevelRepair.h"

#include "simulation/areas/Area.h"
#include "simulation/companies/Company.h"
#include "simulation/records/LevelData.h"
#include "simulation/tasks/Tasker.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace {

// Far beyond anything that play reaches, and small enough that no formula overflows.
constexpr int LargestCount = 1'000'000;
constexpr float LargestFactor = 1e9f;
constexpr float SmallestMultiplier = 1e-13f;
constexpr std::size_t MostImpulses = 10'000;

// Both ends are included. A limit of -1, as an empty list gives, lets nothing through.
bool IsCount(int value, int most = LargestCount)
{
    return value >= 0 && value <= most;
}

// Either sign passes. NaN and the infinities fail, because the comparison is false for them.
bool IsFactor(float value)
{
    return std::abs(value) <= LargestFactor;
}

// Zero and negative values fail as well as NaN, so a value that passes can be divided by.
bool IsMultiplier(float value)
{
    return value >= SmallestMultiplier && value <= LargestFactor;
}

bool IsSoundImpulse(const TrendItem& item)
{
    return IsFactor(item.maxValue) && IsCount(item.duration) && IsCount(item.delayAfter) && IsCount(item.turn);
}

bool IsSoundTrend(const Trend& trend)
{
    // The period is tested twice: IsFactor bounds its size but would let a negative one through.
    return trend.items.size() <= MostImpulses && std::ranges::all_of(trend.items, IsSoundImpulse) &&
        IsSoundImpulse(trend.eventItem) && IsCount(trend.eventDescriptionID, 1) && trend.globalPeriod >= 0 &&
        std::ranges::all_of(std::array{trend.itemSum, trend.eventSum, trend.globalSum, trend.globalPeriod}, IsFactor);
}

bool HasSoundPrices(const CompanyData& company)
{
    // An empty history is made anew; a single value gives no price change.
    return company.deltas.size() != 1 && std::ranges::all_of(company.deltas, IsMultiplier) &&
        std::ranges::all_of(company.caseDeltas, IsMultiplier) && IsMultiplier(company.stability) &&
        IsFactor(company.ownIndexValue) && IsFactor(company.othersIndexValue) && IsFactor(company.globalTrend) &&
        IsSoundTrend(company.trend);
}

bool HasSoundCounts(const CompanyData& company)
{
    // The maximum is tested before it serves as the limit for votingShares, and it must be above
    // 0, which IsCount alone would not demand.
    return company.maxVotingShares > 0 && IsCount(company.maxVotingShares) &&
        IsCount(company.votingShares, company.maxVotingShares) && IsCount(company.dividendShares) &&
        IsCount(company.issueVotingShareCount, CompanyData::MaxIssues) && IsCount(company.parameterUpgradeCount) &&
        std::ranges::all_of(company.boostedParameters, [](const auto& boost) { return IsCount(boost.level); });
}

// Serves for one run: the sets only grow, and Run moves the list of faults out.
class Repair {
public:
    Repair(LevelData& level, const std::vector<Ref<Area>>& areas) : level(level)
    {
        for (const Ref<Area>& area : areas) {
            // The position in slots is the position in the given list of areas, not the area's id;
            // a record's areaID is read as that position. The inner lists keep the order of
            // GetCompanies, which placeIndex refers to.
            for (const Company* company : slots.emplace_back(area->GetCompanies()))
                companyIDs.insert(company->GetID());
        }
    }

    std::vector<std::string> Run()
    {
        Sift(level.companies, "companies", [this](CompanyData& company) { return Admit(company); });
        Sift(level.startups, "startups", [](const StartupCompanyData& startup) { return FindFault(startup); });
        Sift(level.holdings, "holdings", [this](const HoldingData& holding) { return Admit(holding); });
        // This has to follow the sifting of the holdings, which fills holdingIDs.
        MendHoldingCounter();
        MendTask();
        MendAreas();
        return std::move(faults);
    }

private:
    /// What is wrong with an entry; null when nothing is.
    using Fault = const char*;

    // Fault lines carry the position in the loaded list: if the second of three companies is bad,
    // the line starts with "companies[1]" and two records are kept. The check may also change the
    // record that it admits.
    template <class Record, class Check>
    void Sift(LevelData::Records<Record>& records, const char* list, Check check)
    {
        LevelData::Records<Record> kept;
        for (std::size_t index = 0; index < records.size(); ++index) {
            if (const Fault fault = check(*records[index]))
                faults.push_back(fmt::format("{}[{}]: {}", list, index, fault));
            else
                kept.push_back(records[index]);
        }
        records = std::move(kept);
    }

    const Company* FindCompanyAt(int areaID, int placeIndex) const
    {
        // The place is tested only once areaID is known to be within slots, since it indexes that
        // list.
        const bool exists = IsCount(areaID, static_cast<int>(slots.size()) - 1) &&
            IsCount(placeIndex, static_cast<int>(slots[areaID].size()) - 1);
        return exists ? slots[areaID][placeIndex] : nullptr;
    }

    Fault Admit(CompanyData& record)
    {
        const Company* company = FindCompanyAt(record.areaID, record.placeIndex);
        if (!company)
            return "its place does not exist";
        if (!HasSoundPrices(record))
            return "it cannot be priced";
        if (!HasSoundCounts(record))
            return "its counts are impossible";
        // The place is claimed last, so a record that failed an earlier check does not block a
        // later sound one for the same company.
        if (!placed.insert(company).second)
            return "its place is taken";
        // Records are matched by place, and then go by the id of the company that stands there.
        record.id = company->GetID();
        return nullptr;
    }

    static Fault FindFault(const StartupCompanyData& startup)
    {
        return startup.bought < 0 || startup.generatedIncome < 0 ? "it holds a negative number" : nullptr;
    }

    // Members are compared with the companies that stand in the areas, not with the records that
    // were kept. A holding therefore survives when the record of one of its companies was taken
    // out.
    Fault Admit(const HoldingData& holding)
    {
        const std::set<int> members(holding.companies.begin(), holding.companies.end());
        if (!std::ranges::includes(companyIDs, members))
            return "it names an unknown company";
        // The set drops repeats, so a list such as 3, 3, 5 shows up as 2 members against 3
        // entries.
        if (members.empty() || members.size() != holding.companies.size() || members.size() > HoldingData::MaxCompanies)
            return "its list of members is impossible";
        if (std::ranges::any_of(members, [this](int id) { return pooled.contains(id); }))
            return "a member belongs to another holding";
        // The insertion is part of the test and comes last, so a holding that failed before it
        // reserves no id. Its members are pooled only after this, when nothing can reject it any
        // more.
        if (!IsCount(holding.holdingID) || !holdingIDs.insert(holding.holdingID).second)
            return "its id is impossible or taken";
        pooled.insert(members.begin(), members.end());
        return nullptr;
    }

    void MendHoldingCounter()
    {
        // The set is sorted, so its last element is the highest id kept. With ids 0 and 4 the
        // first free one is 5: a counter of 3 is raised to 5, while 7 stays, since a gap does no
        // harm.
        const int firstFree = holdingIDs.empty() ? 0 : *holdingIDs.rbegin() + 1;
        if (level.holdingCounter < firstFree || level.holdingCounter > LargestCount)
            level.holdingCounter = firstFree;
    }

    void MendTask()
    {
        const GameTask& task = level.gameTask;
        // A task may go without a company only if its kind is not about a single one; otherwise
        // the id has to belong to a company in the areas. An inactive task is left as it is.
        const bool namesNoCompany = task.companyID == GameTask::NoCompany && !Tasker::IsAboutOneCompany(task.type);
        if (!task.isActive() ||
            (Tasker::IsTaskKind(task.type) && (namesNoCompany || companyIDs.contains(task.companyID))))
            return;
        faults.emplace_back("gameTask: its kind or its company is unknown");
        level.gameTask = {};
    }

    void MendAreas()
    {
        if (level.IsAreaUnlocked(0))
            return;
        faults.emplace_back("unlockedAreas: it lacks the first area, which cannot be bought");
        level.unlockedAreas.insert(level.unlockedAreas.begin(), 0);
    }

    LevelData& level;
    std::vector<std::vector<Company*>> slots;
    std::set<int> companyIDs;
    std::set<const Company*> placed;
    std::set<int> pooled;
    std::set<int> holdingIDs;
    std::vector<std::string> faults;
};

} // namespace

std::vector<std::string> RepairLevel(LevelData& level, const std::vector<Ref<Area>>& areas)
{
    return Repair(level, areas).Run();
}
