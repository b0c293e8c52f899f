#pragma once

#include "simulation/companies/CompanyData.h"
#include "simulation/holdings/HoldingData.h"
#include "simulation/startups/StartupCompanyData.h"
#include "simulation/tasks/GameTask.h"

/// The saved record of one level. The records in it are shared with the components that play them.
/// A lookup gives the first match, or null.
struct LevelData {
    template <class Record>
    using Records = std::vector<std::shared_ptr<Record>>;

    static constexpr std::size_t HistoryLength = 100;

    int levelNumber = 0;
    Records<CompanyData> companies;
    Records<StartupCompanyData> startups;
    Records<HoldingData> holdings;
    /// The id of the next holding; ids are never reused.
    int holdingCounter = 0;
    /// Economy ticks since the level was first opened.
    int tick = 0;
    std::vector<int> unlockedAreas;
    GameTask gameTask;
    /// The money, and the value of the held voting shares, after each tick; oldest first.
    std::vector<float> historyBalance;
    std::vector<float> historyShares;

    LevelData() = default;
    /// A level that has not been played: area 0 is open, and both histories hold a 0.
    explicit LevelData(int levelNumber);

    void AddCompany(std::shared_ptr<CompanyData> company) { companies.push_back(std::move(company)); }
    void RemoveCompany(int companyID) { std::erase(companies, GetCompany(companyID)); }
    std::shared_ptr<CompanyData> GetCompany(int id) const;
    const Records<CompanyData>& GetCompanies() const { return companies; }
    /// Those that belong to no holding.
    Records<CompanyData> GetSingleCompanies() const;

    void AddStartupCompany(std::shared_ptr<StartupCompanyData> startup) { startups.push_back(std::move(startup)); }
    std::shared_ptr<StartupCompanyData> GetStartup(int id) const;
    const Records<StartupCompanyData>& GetStartups() const { return startups; }

    /// Gives the new holding the next id.
    std::shared_ptr<HoldingData> AddNewHoldingData(const std::vector<int>& companyIDs);
    void AddNewHoldingData(std::shared_ptr<HoldingData> holding) { holdings.push_back(std::move(holding)); }
    void RemoveHolding(int holdingID) { std::erase(holdings, GetHolding(holdingID)); }
    std::shared_ptr<HoldingData> GetHolding(int id) const;
    std::shared_ptr<HoldingData> GetCompanyHolding(int companyID) const;
    Records<CompanyData> GetHoldingCompanies(int holdingID) const;
    const Records<HoldingData>& GetHoldings() const { return holdings; }
    void SetHoldingsCounter(int value) { holdingCounter = value; }

    void UnlockArea(int areaID) { unlockedAreas.push_back(areaID); }
    bool IsAreaUnlocked(int areaID) const { return std::ranges::find(unlockedAreas, areaID) != unlockedAreas.end(); }
    const std::vector<int>& GetUnlockedAreas() const { return unlockedAreas; }

    void AddTick() { tick = SaturatingAdd(tick, 1); }
    int GetTick() const { return tick; }
    void SetTick(int value) { tick = value; }
    GameTask& GetGameTask() { return gameTask; }
    void SetGameTask(const GameTask& task) { gameTask = task; }

    /// Each history keeps its newest HistoryLength values.
    void AddHistory(float totalSharesSum, float money);
    const std::vector<float>& GetHistoryBalance() const { return historyBalance; }
    const std::vector<float>& GetHistoryShares() const { return historyShares; }
    void SetHistoryBalance(std::vector<float> values) { historyBalance = std::move(values); }
    void SetHistoryShares(std::vector<float> values) { historyShares = std::move(values); }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("levelNumber", levelNumber);
        visit("companies", companies);
        visit("startups", startups);
        visit("holdings", holdings);
        visit("holdingCounter", holdingCounter);
        visit("tick", tick);
        visit("unlockedAreas", unlockedAreas);
        visit("gameTask", gameTask);
        visit("historyBalance", historyBalance);
        visit("historyShares", historyShares);
    }
};
