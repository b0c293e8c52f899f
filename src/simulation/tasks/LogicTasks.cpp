/*
 * Carries a task through its life: the tasker proposes it, the level's slot holds it, company
 * events advance it and FinishTask() pays it out. Screens and analytics are optional, and the task
 * goes on without them.
 */
#include "simulation/Logic.h"

#include "simulation/ports/GameplayAnalytics.h"
#include "simulation/ports/LevelScreens.h"

#include <cmath>

void Logic::AddGameTask(bool mandatory)
{
    const std::optional<GameTask> task = tasker.value().GetNewTask(mandatory);
    if (!task)
        return;
    GetGameTask().SetData(task->type, task->companyID, task->needCount, task->reward, task->rewardCurrency);
    // SetData() has just set the count to 0. A player with 30 dividend shares starts a total of 50
    // at 30.
    tasker->UpdateCounter(GetGameTask());
    if (LevelScreens::current)
        LevelScreens::current->ShowGameTaskButton();
}

void Logic::ProcessCompanyEvent(CompanyEvent companyEvent)
{
    // ProcessEvent() stands first so that progress is counted even when there are no screens.
    if (tasker.value().ProcessEvent(companyEvent) && LevelScreens::current) {
        LevelScreens::current->MarkGameTaskButton();
        LevelScreens::current->ShowWarningPopup(WarningType::Task_complete);
    }
}

void Logic::FinishTask()
{
    // A copy, which keeps its values while the slot is closed and the reward is paid.
    const GameTask task = GetGameTask();
    if (!task.isActive())
        return;
    // Before the payment, so that nothing that follows from it can save or claim a paid task as still open.
    GetGameTask().SetInactive();
    switch (task.rewardCurrency) {
    // Platina and gold are paid in whole units, while money keeps its fraction.
    case Curr::Platina: AddPlatina(std::trunc(task.reward)); break;
    case Curr::Gold: AddGold(std::trunc(task.reward)); break;
    case Curr::Money:
        AddMoney(task.reward);
        AddTotalMoneyIncome(task.reward);
        if (LevelScreens::current)
            LevelScreens::current->ShowFlyObject(FlyType::Money);
        break;
    }
    if (GameplayAnalytics::current) {
        GameplayAnalytics::current->Quest("task", "finished", std::string(NameOf(task.type)),
            GetAnalyticsRewardType(task.rewardCurrency), task.reward);
    }
}

std::string Logic::GetAnalyticsRewardType(Curr currency)
{
    return currency == Curr::Gold ? "gold" : currency == Curr::Platina ? "certificates" : "money";
}
