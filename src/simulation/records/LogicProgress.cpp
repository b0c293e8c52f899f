/*
 * Brings a level into play from its saved record, or starts a new one, and writes it back. Both
 * ways of loading end with levelData filled and every area completed, which the rest of
 * LoadProgress relies on. The wallet is loaded after the level, and SaveProgress writes nothing
 * until both are there.
 */
#include "simulation/Logic.h"

#include "base/Log.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/companies/Company.h"
#include "simulation/factory/IngotsFactory.h"
#include "simulation/loading/LevelLoader.h"
#include "simulation/ports/GameplayAnalytics.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/records/LevelRepair.h"
#include "simulation/records/RecordStore.h"

#include <fmt/format.h>

namespace {

/// A debt would never be paid off. Only it goes, so that what was bought in the store stays.
WalletData LoadWallet()
{
    WalletData wallet = RecordStore::Load<WalletData>(RecordStore::WalletKey).value_or(WalletData());
    // Reported before the balances are changed. With money at -5 and gold at 30, the money becomes
    // 0 and the gold stays 30.
    if (wallet.money < 0 || wallet.gold < 0 || wallet.platina < 0)
        RecordStore::KeepDamaged(RecordStore::WalletKey, "a balance is negative");
    wallet.money = std::max(wallet.money, 0.0f);
    wallet.gold = std::max(wallet.gold, 0);
    wallet.platina = std::max(wallet.platina, 0);
    return wallet;
}

} // namespace

void Logic::LoadProgress()
{
    levelData = RecordStore::Load<LevelData>(saveKeyGameData);
    if (levelData)
        RestoreLevel();
    else
        StartNewLevel();
    walletData = LoadWallet();

    for (const Ref<Area>& area : areas)
        area->Unlock(levelData->IsAreaUnlocked(area->GetID()));
    if (ingotsFactory)
        ingotsFactory->Init(levelNumber);
    ShowArea(0);
    LoadIncomeBoost();
    if (GameplayAnalytics::current)
        GameplayAnalytics::current->UserStatus();
}

void Logic::RestoreLevel()
{
    Log::Info("load game");
    // The repair must come first: it makes sure that areaID and placeIndex, used below as indexes
    // without a check, are in range.
    if (const std::vector<std::string> faults = RepairLevel(*levelData, areas); !faults.empty())
        RecordStore::KeepDamaged(saveKeyGameData, fmt::format("{}", fmt::join(faults, "; ")));

    for (const std::shared_ptr<CompanyData>& record : levelData->GetCompanies()) {
        Company& company = *areas[record->areaID]->GetCompanies()[record->placeIndex];
        SetupCompany(company, record);
        if (IsCompanyUnlockedByArea(company))
            company.Unlock(true);
    }
    // Runs after the saved records are handed out, so that only companies still without data get
    // new ones, and before the holdings, which may name a company whose record the repair took
    // out.
    for (const Ref<Area>& area : areas)
        CompleteArea(*area);
    for (const std::shared_ptr<HoldingData>& record : levelData->GetHoldings())
        AddHolding(record);
    if (GetGameTask().isActive() && LevelScreens::current)
        LevelScreens::current->ShowGameTaskButton();
}

void Logic::StartNewLevel()
{
    Log::Info("new game");
    levelData.emplace(levelNumber);
    for (const Ref<Area>& area : areas)
        CompleteArea(*area);
    // The order matters: without anyone to report to, the level's opening is not consumed.
    if (GameplayAnalytics::current && LevelLoader::TryConsumeLevelOpen(levelNumber))
        GameplayAnalytics::current->LevelOpen(levelNumber);
}

/// Gives a new record to whatever in the area has none.
void Logic::CompleteArea(const Area& area)
{
    for (Company* company : area.GetCompanies()) {
        if (company->IsDataEmpty())
            CreateCompany(*company);
    }
    if (area.startupCompany) {
        // A startup's record is found by the id of its area.
        const std::shared_ptr<StartupCompanyData> saved = levelData->GetStartup(area.GetID());
        SetupStartupCompany(area, saved ? saved : CreateStartupCompany(area));
    }
}

void Logic::SaveProgress()
{
    if (StoreScreenshotRuntimeMode::IsActive())
        return;
    Log::Info("save game");
    // A call that comes before loading is complete, or with no company in the record, leaves the
    // earlier save untouched.
    if (!levelData || !walletData || levelData->GetCompanies().empty())
        return;
    RecordStore::Save(saveKeyGameData, *levelData);
    RecordStore::Save(RecordStore::WalletKey, *walletData);
    RecordStore::Flush();
}
