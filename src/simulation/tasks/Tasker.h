#pragma once

#include "simulation/tasks/GameTask.h"

#include <optional>
#include <vector>

class Company;
class Logic;

/// Makes the level's tasks, sized to what the player holds, and counts progress on the current one.
class Tasker {
public:
    explicit Tasker(Logic& logic) : logic(logic) {}

    /// Nothing while a task is active or the tutorial runs, for 3 in 10 requests that are not mandatory, and when
    /// the chosen kind fails twice.
    std::optional<GameTask> GetNewTask(bool mandatory);
    /// Nothing when the player is past what that kind can ask, or no company is unlocked.
    std::optional<GameTask> TryToMakeTask(CompanyEventType type, float moneyPerTick) const;
    /// Null when none is unlocked.
    Company* GetRandomUnlockedCompany() const;

    /// Kinds that ask for a level start from what the player has; kinds that count actions are left alone.
    void UpdateCounter(GameTask& task) const;
    /// True when this event completed the current task.
    bool ProcessEvent(CompanyEvent companyEvent);

    static bool IsTaskKind(CompanyEventType type);
    static bool IsAboutOneCompany(CompanyEventType type);

private:
    CompanyEventType ChooseKind(float moneyPerTick);
    std::optional<int> GetTarget(CompanyEventType type, const Company& company) const;
    std::optional<int> GetReachedLevel(const GameTask& task) const;

    Logic& logic;
    std::vector<CompanyEventType> tempTaskList;
    CompanyEventType previousType = CompanyEventType::DividendBuyTotal;
};
