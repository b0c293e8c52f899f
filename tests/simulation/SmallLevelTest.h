#pragma once

#include "simulation/Logic.h"
#include "simulation/Onlookers.h"
#include "simulation/factory/IngotsFactory.h"
#include "simulation/holdings/Holding.h"
#include "simulation/startups/StartupCompany.h"
#include "support/EngineTest.h"

/// A level of three areas, with companies 0 to 2, then 3 and 4 and a startup, then 5. It is ready when a test starts.
class SmallLevelTest : public EngineTest {
protected:
    SmallLevelTest() { Open(); }
    /// The level writes to the diary as it is torn down.
    ~SmallLevelTest() override { Kill(); }

    /// Registers the level under every level's scene name.
    void RegisterScenes();
    /// Starts the game on what has been flushed, as after a crash, and waits until the level is ready.
    void Open();
    /// Closes the game, lets `meanwhile` change what is stored, and opens it again.
    void Reopen(const std::function<void()>& meanwhile = [] {});

    static Logic& Level() { return *Logic::instance; }
    static Company& Firm(int id) { return *Level().GetCompany(id); }
    static IngotsFactory& Factory() { return *Level().ingotsFactory; }
    static StartupCompany& Startup() { return *Level().areas[1]->startupCompany; }
    static FakeWidget& WidgetOf(int id) { return *Firm(id).GetWidget()->GetWidgetObject().Get<FakeWidget>(); }
    /// Puts the company's price multiplier at that value.
    static void SetMultiplier(int id, float value) { Firm(id).GetData().AddDelta(value); }
    static void Tick(int count);

    PreferenceValues& Stored() { return platform.GetStorage().values; }
    std::string& StoredText(const std::string& key) { return std::get<std::string>(Stored().at(key)); }
    /// The calls to the screens and services since this was last asked.
    std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

    Ref<Onlookers> onlookers;

private:
    void BuildLevel(GameObject& root, int number);

    std::vector<std::string> diary;
};
