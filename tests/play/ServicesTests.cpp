/*
 * Plays purchases and service start-up through process deaths and failing storage. A purchase test
 * places a gold order, stops the run at a chosen moment and starts it again, then demands that the
 * gold was paid exactly once and the store has nothing left to confirm. `Start` without an orderly
 * close plays the crash. The last test checks the events sent at launch and the report of a hang
 * from the previous run.
 */
#include "platform/local/HangMonitor.h"
#include "platform/local/LocalStore.h"
#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "services/store/Purchaser.h"
#include "services/store/ShopCatalog.h"
#include "simulation/Logic.h"
#include "support/SentEvents.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ShopProduct& GoldPack()
{
    // The result is used without a check, so the current catalogue must contain a gold product.
    return *std::ranges::find(ShopCatalog::Current().products, ShopGroup::Gold, &ShopProduct::group);
}

void Order(GameRun& game)
{
    // The store's answer must be set before the order is placed.
    game.platform.outcomes.Set("purchase", "success");
    ASSERT_TRUE(Purchaser::instance->BuyConsumable(GoldPack().ID));
}

void RestartAfterCrash(GameRun& game)
{
    game.Start();
    WaitForGameplay(game);
    // Orders left over from the previous run are settled in the frames after the start, so they
    // need this time.
    game.Wait(2);
}

void ExpectPaidOnce(GameRun& game)
{
    // The saves begin without gold, so equality with a single pack also rules out a second credit.
    EXPECT_EQ(Logic::instance->GetGold(), GoldPack().items[0].amount);
    EXPECT_EQ(game.platform.GetStore().CountUnconfirmedOrders(), 0u);
}

TEST(PurchasesInPlay, AreCreditedOnceWhereverTheProcessDies)
{
    const TemporaryFolder data;
    GameRun game(data.Path());
    // Frames after the order, and what has happened by then: it is credited in the first, confirmed in the second.
    for (const auto& [frames, credited, unconfirmed] : {std::tuple{0, false, 1u}, {1, true, 1u}, {2, true, 0u}}) {
        SCOPED_TRACE(frames);
        StartFrom(game);
        Order(game);
        game.Wait(frames * game.FrameSeconds);
        EXPECT_EQ(Logic::instance->GetGold() > 0, credited);
        EXPECT_EQ(game.platform.GetStore().CountUnconfirmedOrders(), unconfirmed);
        // The first restart settles what the crash interrupted. The second one proves that a
        // settled order is not paid again.
        for (int crash = 0; crash < 2; ++crash) {
            RestartAfterCrash(game);
            ExpectPaidOnce(game);
        }
    }
    EXPECT_THAT(game.GetErrors(), IsEmpty());
}

TEST(PurchasesInPlay, AreNeitherCreditedNorConfirmedUntilAFlushSucceeds)
{
    GameRun game;
    for (const bool crashes : {false, true}) {
        SCOPED_TRACE(crashes);
        StartFrom(game);
        // While nothing can be written, the order must stay open and unpaid even after five
        // seconds. Paying or confirming it earlier could lose or repeat the purchase in a crash.
        game.platform.GetStorage().failing = true;
        Order(game);
        game.Wait(5);
        EXPECT_EQ(Logic::instance->GetGold(), 0);
        EXPECT_EQ(game.platform.GetStore().CountUnconfirmedOrders(), 1u);
        game.platform.GetStorage().failing = false;
        // Without a crash the running game must recover by itself once storage works. In the other
        // round the process dies first, and only the restart may pay.
        if (!crashes) {
            game.Wait(2);
            ExpectPaidOnce(game);
        }
        RestartAfterCrash(game);
        ExpectPaidOnce(game);
    }
}

TEST(ServicesInPlay, AllStartWithTheGameAndTheLastRunsHangIsReported)
{
    GameRun game;
    game.platform.outcomes.Set("consent", "accept");
    StartFrom(game);
    game.Wait(3);
    for (const char* event : {"Launch first time", "af_user_status", "ads_initialization", "notification_scheduled"})
        EXPECT_EQ(SentEvents(game.platform, event).size(), 1u) << event;

    game.Kill();
    // The report is put in place between the two runs, as the next start is what picks it up and
    // sends it.
    game.platform.files->Write(HangMonitor::ReportFile, "at Somewhere");
    RestartAfterCrash(game);
    EXPECT_THAT(SentValues(game.platform, "ANR", "stacktrace"), ElementsAre("at Somewhere"));
    EXPECT_THAT(game.GetErrors(), IsEmpty());
}

} // namespace
