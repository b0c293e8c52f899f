#pragma once

#include "engine/HeadlessRun.h"
#include "scenes/level/Economy.h"
#include "scenes/level/LevelDesign.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "simulation/loading/LevelLoader.h"
#include "simulation/loading/SceneLoader.h"
#include "simulation/startups/StartupCompany.h"

// The shipped levels, without their cities and screens.

/// Runs frames until the level that is being loaded is ready.
inline Logic& AwaitLevel(HeadlessRun& run)
{
    run.Step();
    run.WaitUntil([] { return Logic::instance && Logic::instance->IsReady(); });
    return *Logic::instance;
}

/// Starts the game in the stored level.
inline Logic& OpenEconomy(HeadlessRun& run)
{
    run.Launch();
    for (const int level : LevelLoader::scenesOrder) {
        World::Current().RegisterScene(LevelLoader::scenes[level], [level](GameObject& root) {
            BuildEconomy(root, LevelDesign::Load(level));
            root.Add<SceneLoader>();
        });
    }
    LevelLoader::LoadNextLevel(LevelDirection::Current);
    return AwaitLevel(run);
}

inline void BuyOut(Company& company)
{
    while (company.HasVotingSharesToBuy() || company.CanDoIssueVotingShares())
        company.HasVotingSharesToBuy() ? company.BuyVotingShare() : company.DoIssueVotingShares();
    while (company.HasDividendSharesToBuy())
        company.BuyDividendShare();
    while (company.GetAutoMode() != AutoMode::Income)
        company.UpgradeAutoMode(false);
}

/// Buys every area, share, automation and startup item on credit, and forgives the debt.
inline void BuyEverything(Logic& logic)
{
    for (const Ref<Area>& area : logic.areas) {
        if (!area->IsUnlocked())
            logic.UnlockArea(area->GetID());
        for (Company* company : area->GetCompanies())
            BuyOut(*company);
        while (area->startupCompany && area->startupCompany->HasItemToBuy())
            area->startupCompany->Buy(false);
    }
    logic.AddMoney(std::max(-logic.GetMoney(), 0.0f));
    logic.AddPlatina(static_cast<float>(std::max(-logic.GetPlatina(), 0)));
}
