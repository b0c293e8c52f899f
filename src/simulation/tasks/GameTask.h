/*
 * Holds one task's goal, progress and reward: SetData() opens it, the counter moves it on, and
 * SetInactive() closes it.
 */
#pragma once

#include "base/Numbers.h"
#include "simulation/companies/CompanyEvent.h"
#include "simulation/wallet/Curr.h"

/// The task on offer, saved with its level.
struct GameTask {
    // Held in companyID by kinds of task that are not tied to one company.
    static constexpr int NoCompany = -1;

    CompanyEventType type = CompanyEventType::DividendClass;
    int companyID = 0;
    float needCount = 0;
    // Either a level that the player holds or a number of actions, depending on the kind.
    int count = 0;
    float reward = 0;
    Curr rewardCurrency = Curr::Money;
    /// On offer and not yet claimed.
    bool active = false;

    /// Makes this an active task with no progress.
    void SetData(CompanyEventType newType, int newCompanyID, float newNeedCount, float newReward, Curr newCurrency)
    {
        *this = {newType, newCompanyID, newNeedCount, 0, newReward, newCurrency, true};
    }

    void Plus() { count = SaturatingAdd(count, 1); }
    void Set(int newCount) { count = newCount; }
    int GetCount() const { return count; }
    // A default task needs 0 and so reads as complete; test isActive() as well.
    bool isComplete() const { return needCount <= static_cast<float>(count); }
    bool isActive() const { return active; }
    void SetInactive() { active = false; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("type", type);
        visit("companyID", companyID);
        visit("needCount", needCount);
        visit("count", count);
        visit("reward", reward);
        visit("rewardCurrency", rewardCurrency);
        visit("active", active);
    }
};
