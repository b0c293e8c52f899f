/*
 * Checks how a level starts, ticks, saves and hands over to the next, and how its wallet takes
 * changes and purchases. Tests drive Logic directly or by frames and read the diary, the log and
 * the stored preferences. A tick comes a little over every 2 seconds and each fifth one saves,
 * which sets the tick counts used here. Open without an orderly close plays a crash, so only what
 * was already stored survives, while Reopen can alter stored values between two runs.
 */
#include "simulation/SmallLevelTest.h"

#include "base/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "simulation/StoreScreenshotRuntimeMode.h"
#include "simulation/loading/GameLoader.h"
#include "simulation/loading/LevelLoader.h"
#include "simulation/wallet/MyPurchase.h"

using namespace testing;

namespace {

using LevelFlow = SmallLevelTest;
using EmptyLevel = EngineTest;
using Wallet = SmallLevelTest;

// Gold appears twice with a fraction to show that each entry is cut to a whole number on its own:
// 2 + 2 = 4, where cutting the sum of 5.4 would give 5.
const MyPurchase Bundle{"bundle", 0, {{Curr::Gold, 2.7f}, {Curr::Money, 100}, {Curr::Gold, 2.7f}}};

} // namespace

TEST_F(LevelFlow, StartsInStagesAndIsReadyThreeFramesAfterItsAreas)
{
    EXPECT_THAT(TakeDiary(),
        ElementsAre("LevelOpen 0", "View 0", "UserStatus", "Init", "OfflineIncome", "DailyBonus", "LevelReady false"));
    EXPECT_EQ(Level().GetLevelMissionSharesCount(), 120);

    Prefs().SetInt("tutorial", 0);
    LevelLoader::LoadNextLevel(LevelDirection::Current);
    Step();
    Step();
    EXPECT_THAT(Level().companies, SizeIs(3)) << "the first area is set up at once";
    // Until the level is ready, a tick does nothing and a wallet change is dropped with a warning.
    Level().Tick();
    Level().AddGold(1);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Currency gold change skipped: wallet is not ready."));
    // The level is still not ready before the sixth step; that step completes the start and writes
    // LevelReady.
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_FALSE(Level().IsReady());
        Step();
    }
    EXPECT_THAT(TakeDiary(),
        ElementsAre("SaveTimer", "View 0", "UserStatus", "Init", "OfflineIncome", "DailyBonus", "LevelReady true"));
}

TEST_F(EmptyLevel, IsNeverReadyOrSavedAndASecondControllerGivesWay)
{
    auto& logic = Root().AddChild("Logic").Add<Logic>();
    // The leading colons pick the engine's Ref, as the using directive also brings in
    // testing::Ref.
    const ::Ref<Logic> second = Root().AddChild("Second").Add<Logic>();
    logic.InitLevel();
    // Long enough for a save to be logged, though a level that never became ready must not store
    // anything.
    Wait(11);
    EXPECT_FALSE(second || logic.IsReady());
    EXPECT_EQ(Logic::instance, &logic);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Logic initialization failed: company data is not ready (0/0)."));
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("save game"));
    EXPECT_FALSE(Prefs().HasKey("LevelData_0"));
}

TEST_F(LevelFlow, TicksOnlyPastItsPeriodAndSavesOnEveryFifthTick)
{
    Level().levelData->SetTick(3);
    // 1.75 + 0.25 gives exactly 2, which is not yet past the period. The next step ticks, and the
    // timer goes back to 0 rather than keeping the 0.25 left over.
    Level().trendTimer = 1.75f;
    Step(0.25);
    EXPECT_EQ(Level().levelData->GetTick(), 3);
    Step(0.25);
    EXPECT_EQ(Level().trendTimer, 0);
    Tick(3);
    // Saving counts the ticks taken, not the tick number: number 5 has gone by here unsaved, and
    // the fifth tick taken is number 8.
    EXPECT_FALSE(Stored().contains("LevelData_0"));
    Tick(1);
    EXPECT_THAT(StoredText("LevelData_0"), HasSubstr("\"tick\":8,"));

    Level().AddMoney(7);
    Firm(5).GetData().AddShare(ShareType::Voting, 2);
    Tick(100);
    // The history keeps the last 100 entries, so the zero balances from before the money was added
    // have been pushed out.
    EXPECT_THAT(Level().GetHistoryBalance(), AllOf(SizeIs(100), Each(7)));
    EXPECT_EQ(Level().GetHistoryShares().back(), 2 * Firm(5).GetVotingShareBuyCost());
}

TEST_F(LevelFlow, EventsStartOnUnlockedCompaniesAtTheirRate)
{
    constexpr int Ticks = 5400;
    StoreScreenshotRuntimeMode::SetActive(true);
    int events = 0;
    for (int tick = 0; tick < Ticks; ++tick) {
        Level().Tick();
        for (Company* company : Level().GetLoadedCompanies()) {
            events += company->HasEvent();
            ASSERT_TRUE(company->Unlocked() || !company->HasEvent());
            // Clearing the trend ends the event, so it is counted once and the company is free for
            // the next.
            company->ClearTrend();
        }
    }
    // One event in 27 ticks gives 5400 / 27 = 200. The margin of 45 is a little over three
    // standard deviations.
    EXPECT_NEAR(events, Ticks / 27, 45);
    EXPECT_THAT(TakeDiary(), Contains(StartsWith("NewEvent")).Times(events));
}

TEST_F(LevelFlow, TheTutorialHoldsPricesAndTasksStillButNotTheHistory)
{
    EXPECT_TRUE(Level().CanShowDynamicAdOffers() && Level().CantSellVotingShares());
    Level().tutorial = Root().Add<EndlessTutorial>();
    EXPECT_TRUE(Level().CantBuyVotingShares());
    EXPECT_FALSE(Level().CanShowDynamicAdOffers() || Level().CantSellVotingShares());

    const std::vector<float> prices = Firm(1).GetDeltas();
    Firm(0).BuyVotingShare();
    Tick(20);
    EXPECT_EQ(Firm(0).GetVotingShares(), 1);
    EXPECT_THAT(Firm(0).GetData().trend.items, IsEmpty());
    EXPECT_EQ(Firm(1).GetDeltas(), prices);
    EXPECT_FALSE(Level().GetGameTask().isActive());
    // One entry from the start and one for each of the 20 ticks: the history goes on while prices
    // stand still.
    EXPECT_THAT(Level().GetHistoryShares(), SizeIs(21));
}

TEST_F(LevelFlow, PausingSavesAndResumingOffersOfflineIncome)
{
    TakeDiary();
    StoreScreenshotRuntimeMode::SetActive(true);
    Away(600);
    Wait(11);
    // In screenshot mode neither the pause nor the ticks of 11 seconds store anything, and the
    // factory makes no batch.
    EXPECT_FALSE(Stored().contains("WalletData") || Stored().contains("0_ingotsFactoryData") || Factory().HasReward());
    EXPECT_THAT(TakeDiary(), Not(Contains(AnyOf("SaveTimer", "OfflineIncome"))));

    StoreScreenshotRuntimeMode::SetActive(false);
    Level().AddMoney(5);
    Away(600);
    EXPECT_THAT(TakeDiary(), ElementsAre("SaveTimer", "OfflineIncome"));
    // The money was never saved by a tick, so finding it again shows that the pause stored it.
    Open();
    EXPECT_EQ(Level().GetMoney(), 5);
}

TEST_F(LevelFlow, AFullDiskStopsNothingAndTheNextSaveCatchesUp)
{
    platform.GetStorage().failing = true;
    int ticks = 0;
    Level().TickEvent.Add(*this, [&] { ++ticks; });
    Tick(5);
    EXPECT_EQ(ticks, 5);
    // The save on the fifth tick fails and is logged once. The tick itself still counts, and the
    // save on tick 10 stores the current state.
    EXPECT_THAT(TakeLog(LogLevel::Exception), SizeIs(1));
    platform.GetStorage().failing = false;
    Tick(5);
    EXPECT_THAT(StoredText("LevelData_0"), HasSubstr("\"tick\":10,"));
}

TEST_F(LevelFlow, TheLoaderFillsItsBarAndThenOpensTheStoredLevel)
{
    Launch();
    RegisterScenes();
    Prefs().SetString("PlayerData", R"({"levelNumber":1})");
    const ::Ref<SlicedFilledImage> bar = Canvas::Create(Root(), "Canvas").GetObject().Add<SlicedFilledImage>();
    int made = 0;
    const Template<Component> service("Service", [&](GameObject& object) -> Component& {
        ++made;
        return object.Add<Component>();
    });
    {
        const Wiring wiring;
        auto& loader = Root().Add<GameLoader>();
        loader.mobileTemplates = {service, service};
        loader.standaloneTemplates = {service};
        loader._loadProgress = bar;
    }
    std::set<float> fills;
    // Opening the level destroys the bar, which turns the Ref false and ends the loop. The set
    // drops repeated values.
    for (bar->fillAmount = 0; bar && fills.size() < 9; Step())
        fills.insert(bar->fillAmount);
    // Two mobile services are made, not the single standalone one, and the stored level number 1
    // picks the scene.
    EXPECT_THAT(fills, ElementsAre(0, 0.25f, 0.5f, 0.75f));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(Root().GetName(), "Level_1_Mobile");
}

TEST_F(LevelFlow, MissionsLeadThroughTheLevelsAndReportEachOpeningOnce)
{
    // Level 2 is the last, so the third call stays there, and its opening is not reported again.
    for (const auto& [level, openings] : {std::pair{1, 1}, {2, 1}, {2, 0}}) {
        TakeDiary();
        LevelLoader::LoadNextLevelFromMission();
        Wait(0.5);
        EXPECT_EQ(Level().levelNumber, level);
        EXPECT_THAT(TakeDiary(), Contains(fmt::format("LevelOpen {}", level)).Times(openings));
    }
    LevelLoader::LoadNextLevel(LevelDirection::Previous);
    EXPECT_EQ(LevelLoader::GetPlayerData().GetLevelNumber(), 1);

    // No level 7 exists, so loading falls back to level 0.
    Reopen([&] { StoredText("PlayerData") = R"({"levelNumber":7})"; });
    EXPECT_EQ(Level().levelNumber, 0);
}

TEST_F(Wallet, AnnouncesEveryChangeAndCountsOnlyGains)
{
    TakeDiary();
    int changes = 0;
    std::vector<float> gains;
    Level().ChangeMoneyEvent.Add(*this, [] { throw std::runtime_error("broken screen"); });
    Level().ChangeMoneyEvent.Add(*this, [&] { ++changes; });
    Level().tutorialAddMoney.Add(*this, [&](float gain) { gains.push_back(gain); });
    for (const float value : {10.0f, 0.0f, -30.0f})
        Level().AddMoney(value);
    // The listener after the throwing one is still called each time, and a change of 0 is
    // announced as well.
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(gains, ElementsAre(10));
    EXPECT_THAT(
        TakeLog(LogLevel::Warning), AllOf(SizeIs(3), Each("Currency money listener failed: std::runtime_error")));

    // Gold is cut toward zero per call: 0 + 0 + 3 - 1 leaves 2, while the total of gains is 3.
    for (const float value : {0.0f, 0.5f, 3.9f, -1.9f})
        Level().AddGold(value);
    Level().AddPlatina(4);
    EXPECT_THAT(TakeDiary(), ElementsAre("Fly gold", "Fly gold", "Fly platina"));
    EXPECT_EQ(Json::ToJson(*Level().walletData), Json::ToJson(WalletData{-20, 2, 4, 10, 3, 4}));
    EXPECT_TRUE(Level().HasMoney(-20) && Level().HasGold(2));
    EXPECT_FALSE(Level().HasMoney(0) || Level().HasPlatina(5));
}

TEST_F(Wallet, NeitherWrapsNorTakesWhatIsNotANumber)
{
    using Float = std::numeric_limits<float>;
    Level().AddMoney(Float::quiet_NaN());
    Level().AddMoney(-Float::infinity());
    EXPECT_EQ(Level().GetMoney(), 0);
    // The second round would overflow: the float sum would become infinite, and 3e9 alone is
    // beyond an int. Both balances must stop at their maximum and survive being stored.
    for (int time = 0; time < 2; ++time) {
        Level().AddMoney(Float::max());
        Level().AddTotalMoneyIncome(Float::max());
        Level().AddGold(3e9f);
    }
    Tick(1);
    Reopen();
    EXPECT_EQ(Level().GetMoney(), Float::max());
    EXPECT_EQ(Level().GetGold(), std::numeric_limits<int>::max());
}

TEST_F(Wallet, TheIncomeBoostLastsFiveMinutesFromTheLastAdAcrossACrash)
{
    Level().SetIncomeMultiplyerEndTime();
    platform.GetTime().unixTime = 1'800'000'100;
    Level().SetIncomeMultiplyerEndTime();
    Open();
    // The second ad at second 100 moves the end to 100 + 300 = 400 instead of adding to the first.
    // The end itself is already outside the boost.
    platform.GetTime().unixTime = 1'800'000'399.5;
    EXPECT_EQ(Level().GetIncomeMultiplier(), 2);
    platform.GetTime().unixTime = 1'800'000'400;
    EXPECT_EQ(Level().GetIncomeMultiplier(), 1);

    Reopen([&] { StoredText("incomeMultiplyerEndTime") = "soon"; });
    EXPECT_EQ(Level().GetIncomeMultiplyerEndTime(), DateTime::Min());
}

TEST_F(Wallet, APurchaseIsPaidOnceEvenAcrossACrash)
{
    bool applied = true;
    TakeDiary();
    // Starting from true shows that a refused call also clears the flag.
    EXPECT_FALSE(Level().TryApplyPurchaseReward(nullptr, "order", applied) || applied);
    EXPECT_FALSE(Level().TryApplyPurchaseReward(&Bundle, "", applied));
    EXPECT_TRUE(Level().TryApplyPurchaseReward(&Bundle, "order", applied) && applied);
    EXPECT_THAT(TakeDiary(), ElementsAre("Fly money", "Fly gold"));

    Open();
    // A known order returns true, so the purchase can be closed, but applied stays false because
    // nothing is paid again.
    EXPECT_TRUE(Level().TryApplyPurchaseReward(&Bundle, "order", applied) && !applied);
    EXPECT_EQ(Json::ToJson(*Level().walletData), Json::ToJson(WalletData{100, 4, 0, 100, 4, 0, 100, {"order"}}));
}

TEST_F(Wallet, APurchaseThatCannotBeStoredIsUndoneAndCanBeRetried)
{
    bool applied = false;
    // The first round has no stored wallet to go back to, and the second has the one saved by the
    // first.
    for (const std::string order : {"before the first save", "after it"}) {
        const std::string stored = Prefs().GetString("WalletData", "absent");
        // This change is not saved yet. Undoing the purchase must keep it, so the wallet has to
        // return to its state in memory, not to the stored one.
        Level().AddMoney(1);
        const std::string wallet = Json::ToJson(*Level().walletData);
        platform.GetStorage().failing = true;
        EXPECT_FALSE(Level().TryApplyPurchaseReward(&Bundle, order, applied) || applied);
        EXPECT_EQ(Json::ToJson(*Level().walletData), wallet);
        EXPECT_EQ(Prefs().GetString("WalletData", "absent"), stored);
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Purchase reward save failed: StorageError"));

        platform.GetStorage().failing = false;
        EXPECT_TRUE(Level().TryApplyPurchaseReward(&Bundle, order, applied) && applied);
    }
}
