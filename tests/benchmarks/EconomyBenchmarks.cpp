#include "simulation/StoreScreenshotRuntimeMode.h"
#include "support/EconomyRun.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace {

/// The last level with everything bought, saving to a real database.
class FullLevel {
public:
    FullLevel()
    {
        Prefs().SetString("PlayerData", R"({"levelNumber":2})");
        Logic& logic = OpenEconomy(run);
        BuyEverything(logic);
        for (int tick = 0; tick < 100; ++tick)
            logic.Tick();
    }

    TemporaryFolder folder;
    HeadlessRun run{folder.Path()};
};

/// A trade before each tick keeps impulses running on every price, and itself moves them all once more.
void EconomyTickAndTrade(benchmark::State& state)
{
    FullLevel level;
    // Leaves out the autosave, which is measured below.
    StoreScreenshotRuntimeMode::SetActive(true);
    Company& company = *Logic::instance->companies[0];
    for ([[maybe_unused]] auto _ : state) {
        company.HasVotingSharesToBuy() ? company.BuyVotingShare() : company.SellVotingShare();
        Logic::instance->Tick();
        level.run.log.clear();
    }
}

void EconomySave(benchmark::State& state)
{
    FullLevel level;
    for ([[maybe_unused]] auto _ : state) {
        Logic::instance->levelData->AddTick();
        Logic::instance->AddMoney(1e9);
        Logic::instance->SaveProgress();
    }
    state.counters["bytes"] = static_cast<double>(Prefs().GetString("LevelData_2").size());
}

} // namespace

BENCHMARK(EconomyTickAndTrade)->Unit(benchmark::kMillisecond);
BENCHMARK(EconomySave)->Unit(benchmark::kMillisecond)->UseRealTime();
