/*
 * Drives the purchase client on the local store through start, payment, confirmation and recovery,
 * then checks how faulty catalogues and settings are reported. A paid order is recorded, credited
 * to the wallet and confirmed to the store. One that cannot be credited or confirmed yet stays
 * unconfirmed and is taken up again later. Tests read the outcome from the gold in Logic, the
 * result events, the warnings shown and the count of unconfirmed orders.
 */
#include "base/json/JsonError.h"
#include "engine/resources/Resources.h"
#include "platform/local/LocalStore.h"
#include "services/ServiceSettings.h"
#include "services/ServicesTest.h"
#include "services/store/Purchaser.h"
#include "services/store/ShopCatalog.h"
#include "simulation/Logic.h"
#include "support/TemporaryFolder.h"

namespace {

class StoreTest : public ServicesTest {
protected:
    StoreTest() { Open(); }

    // Open replaces both the client and Logic, so neither may be kept in a reference across it.
    static Purchaser& Client() { return *Purchaser::instance; }
    static int Credited() { return Logic::instance->GetGold(); }

    /// With an empty wallet, and a client that has yet to start.
    void Open()
    {
        Restart();
        Make<Logic>().walletData.emplace();
        Make<Purchaser>().purchases = {{.ID = "gold", .items = {{Curr::Gold, 100}}}};
        Client().listPrices["gold"] = 1.5f;
        // Comes last, so that a test counts just the events that follow this start.
        ForgetEvents();
    }

    // Long enough for all stages of a start that meets no fault.
    void Connect() { Wait(0.3); }

    void Buy()
    {
        Client().BuyConsumable("gold");
        Wait(0.2);
    }

    std::vector<std::string> Results() { return SentValues(platform, "in_app_purchase_result", "result"); }
    std::size_t Unconfirmed() const { return platform.GetStore().CountUnconfirmedOrders(); }
};

TEST(PurchaseFingerprint, IsTheDigestOfDomainProductAndTransaction)
{
    EXPECT_EQ(Purchaser::CreatePurchaseFingerprint("gold", "t1"),
        "eef0ed25fc152ba823f40c24c45b138a9551dd1586aa9d4160a25fb4a95009b7");
    // Without a transaction id there is no fingerprint, since one made from the product alone
    // would be the same for different purchases.
    EXPECT_EQ(Purchaser::CreatePurchaseFingerprint("gold", ""), "");
}

TEST_F(StoreTest, EachStageOfTheStartRefusesWithItsOwnReason)
{
    EXPECT_EQ(Client().GetPrice("gold"), "NaN");
    // One attempt per frame meets the four stages in turn, until the fifth is accepted. The limit
    // of ten ends the loop if the store does not get ready.
    while (Results().size() < 10 && !Client().BuyConsumable("gold"))
        Step();
    Client().BuyConsumable("gold");
    Client().BuyConsumable("silver");
    EXPECT_THAT(Results(),
        ElementsAre("not_ready:store_not_initialized", "not_ready:store_not_connected",
            "not_ready:products_fetch_in_progress", "not_ready:purchases_fetch_in_progress",
            "not_ready:purchase_in_progress", "not_ready:unknown_product"));
    EXPECT_EQ(TakeToasts(), std::vector(6, WarningType::PurchaseUnavailable));
    // Four refusals, the accepted purchase and the two calls after it make seven clicks, against
    // six refusals with a warning.
    EXPECT_THAT(Events("in_app_purchase_click"), SizeIs(7));
    Step();
    EXPECT_EQ(Events("in_app_purchase_result").back()["localized_price"], "US$1.50");
}

TEST_F(StoreTest, EveryOutcomeEndsTheAttemptAndOnlyAPaidOneIsCredited)
{
    using enum WarningType;
    // The deferred case has to stay last, because the steps after the loop go on with its order.
    const std::tuple<const char*, const char*, int, std::vector<WarningType>> cases[] = {
        {"success", "success", 100, {}},
        {"duplicate", "success", 100, {}},
        {"user_cancelled", "user_cancelled", 0, {}},
        {"payment_declined", "failure:payment_declined", 0, {PurchaseFailed}},
        {"exception", "failure:purchase_start_exception", 0, {PurchaseFailed}},
        {"no_transaction_id", "failure:missing_transaction_id", 0, {PurchaseFailed}},
        {"unknown_product", "failure:unknown_product", 0, {PurchaseFailed}},
        {"empty_cart", "failure", 0, {PurchaseFailed}},
        {"deferred", "deferred:store_deferred", 0, {PurchaseDeferred}},
    };
    // Declared outside the loop because the last client's listener still refers to it when the
    // deferred order is paid below.
    int announced = 0;
    for (const auto& [outcome, result, gold, toasts] : cases) {
        SCOPED_TRACE(outcome);
        Open();
        Connect();
        Force("purchase", outcome);
        announced = 0;
        // Adds 100 per announcement, so a purchase announced twice would give 200 and differ from
        // the gold.
        Client().PurchasedEvent.Add(*this, [&](const std::string&) { announced += 100; });
        Buy();
        // A resume and three more seconds give the client the chance to meet the order again,
        // which must change neither the gold nor the results.
        Away(60);
        Wait(3);
        EXPECT_THAT(Results(), ElementsAre(result));
        EXPECT_EQ(Credited(), gold);
        EXPECT_EQ(announced, gold);
        EXPECT_EQ(TakeToasts(), toasts);
        EXPECT_TRUE(Client().CanPurchaseProduct("gold"));
    }

    // The deferred order is approved while the player is away.
    Force("purchase", "ask");
    Away(60);
    Wait(0.2);
    EXPECT_EQ(Credited(), 100);
    // The late payment credits the gold but adds no second result to the deferred one.
    EXPECT_THAT(Results(), SizeIs(1));
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(StoreTest, TheSheetBuysOnceOrCancels)
{
    auto& sheets = Make<FakeSheets>();
    Connect();
    for (const bool buys : {false, true}) {
        Buy();
        EXPECT_EQ(Credited(), 0);
        sheets.answer(buys);
        // A second answer to the same sheet has to be ignored: it must neither turn the cancelled
        // purchase into a paid one nor pay the bought one twice.
        sheets.answer(true);
        Wait(0.2);
    }
    Buy();
    // A sheet that goes away with its question open counts as cancelled, so the attempt does not
    // hang.
    sheets.GetObject().Destroy();
    Wait(0.2);
    EXPECT_THAT(Results(), ElementsAre("user_cancelled", "success", "user_cancelled"));
    EXPECT_EQ(Credited(), 100);
}

TEST_F(StoreTest, AFailedStartIsRetriedAfterThirtySeconds)
{
    for (const char* fault :
        {"start_failed", "connect_exception", "disconnected", "products_failed", "products_missing"}) {
        SCOPED_TRACE(fault);
        // Set before Open, so that the very first start meets the fault.
        Force("store", fault);
        Open();
        // The retry at about 30 seconds fails as well. The next is due at about 60, so the client
        // is still down at 59 and ready at 61, which shows that the delay stays the same after a
        // second failure.
        Wait(31);
        Force("store", "ok");
        Wait(28);
        EXPECT_FALSE(Client().IsInitialized());
        Wait(2);
        EXPECT_TRUE(Client().CanPurchaseProduct("gold"));
    }
}

TEST_F(StoreTest, ALostConnectionComesBackOnResume)
{
    Connect();
    platform.GetHost().online = false;
    Wait(0.2);
    EXPECT_EQ(Client().GetPrice("gold"), "NaN");
    platform.GetHost().online = true;
    // The connection returning is not enough for this test: the resume is what makes the client
    // connect again.
    Away(1);
    Connect();
    EXPECT_TRUE(Client().CanPurchaseProduct("gold"));
}

TEST_F(StoreTest, AnOrderWaitsForTheWalletAndOutlastsFailingFetches)
{
    Connect();
    // With no wallet to credit, the order must stay unconfirmed, or the store would consider it
    // settled before the player has the gold.
    Logic::instance->walletData.reset();
    Buy();
    Wait(5);
    EXPECT_EQ(Unconfirmed(), 1u);
    Logic::instance->walletData.emplace();
    for (const char* fault : {"purchases_failed", "purchases_exception"}) {
        Force("store", fault);
        Wait(3);
    }
    EXPECT_EQ(Credited(), 0);
    Force("store", "ok");
    // The client has to try again within 1.3 seconds of the recovery.
    Wait(1.3);
    EXPECT_EQ(Credited(), 100);
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_THAT(Results(), ElementsAre("success"));
}

TEST_F(StoreTest, AConfirmationIsRetriedWithoutPayingAgain)
{
    Connect();
    Force("store", "confirm_exception");
    Buy();
    Wait(3);
    Force("store", "confirm_failed");
    Wait(3);
    EXPECT_EQ(Unconfirmed(), 1u);
    Force("store", "ok");
    Wait(1.3);
    EXPECT_EQ(Unconfirmed(), 0u);
    // The gold was credited before the confirmation failed, so the later tries must confirm
    // without crediting.
    EXPECT_EQ(Credited(), 100);
}

TEST_F(StoreTest, AnOrderThatCannotBeRecordedIsNotPaid)
{
    Connect();
    // The record has to be written before the gold is credited. Otherwise nothing would tell the
    // order from a new one when it is delivered again.
    Files().failing = true;
    Buy();
    EXPECT_EQ(Credited(), 0);
    EXPECT_THAT(TakeToasts(), ElementsAre(WarningType::PurchaseFailed));
}

TEST_F(StoreTest, ListenersThatThrowStopNothing)
{
    Connect();
    std::string bought;
    Client().StoreStateChanged.Add(*this, [] { throw std::logic_error("broken"); });
    // Added ahead of the working listener, to show that a throw does not keep later ones from
    // being called.
    Client().PurchasedEvent.Add(*this, [](const std::string&) { throw std::logic_error("broken"); });
    Client().PurchasedEvent.Add(*this, [&](const std::string& id) { bought = id; });
    Buy();
    EXPECT_EQ(bought, "gold");
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains("Purchase listener failed: std::logic_error"));
}

using ServiceDataTest = EngineTest;

// Gives the message of a JsonError, or an empty text if the load succeeds. Other exceptions pass
// through and fail the test.
std::string FaultOf(const std::function<void()>& load)
{
    try {
        load();
    } catch (const JsonError& error) {
        return error.what();
    }
    return {};
}

TEST_F(ServiceDataTest, AFaultyCatalogueNamesItsField)
{
    // Read before the root moves to the temporary folder, which has no catalogue until the loop
    // writes one.
    const std::string shipped = Resources::ReadText("shop.json");
    const TemporaryFolder assets;
    // The sprites must still be found, so that the one changed field is the sole fault.
    std::filesystem::create_directory_symlink(Resources::Locate("art"), assets.Path() / "art");
    Resources::SetRoot(assets.Path());
    // Each row replaces the first occurrence of a text. The second puts "0." before the digits of
    // an amount, which makes it a fraction. The last two rename an identifier, so that one is
    // lacking or one appears twice.
    for (const auto& [sound, faulty, fault] :
        std::vector<std::array<std::string, 3>>{{"shop/offer_2", "shop/absent", "shop.json: products[1].sprite"},
            {R"("Gold", "amount": )", R"("Gold", "amount": 0.)", "shop.json: products[0].items"},
            {"purchase.offer2", "purchase.offer3", "shop.json: products: lacks"},
            {"purchase.gold2", "purchase.gold1", "shop.json: products: has"}}) {
        assets.Write("shop.json", std::string(shipped).replace(shipped.find(sound), sound.size(), faulty));
        EXPECT_THAT(FaultOf(ShopCatalog::Current), StartsWith(fault));
    }
}

TEST_F(ServiceDataTest, TheEnvironmentOverridesSettingsAndNoErrorShowsAKey)
{
    const std::string key(32, 'a');
    setenv("QUORVANE_ANALYTICS_API_KEY", "secret", 1);
    EXPECT_THAT(FaultOf(ServiceSettings::Current),
        AllOf(StartsWith("QUORVANE_ANALYTICS_API_KEY: "), Not(testing::HasSubstr("secret"))));
    setenv("QUORVANE_ANALYTICS_API_KEY", key.c_str(), 1);
    setenv("QUORVANE_RATE_URL", "file:///etc/passwd", 1);
    EXPECT_THAT(FaultOf(ServiceSettings::Current), StartsWith("QUORVANE_RATE_URL: "));
    // Variables belong to the whole process, so they are removed before they can reach later
    // checks and tests.
    unsetenv("QUORVANE_RATE_URL");
    EXPECT_EQ(ServiceSettings::Current().analyticsApiKey, key);
    unsetenv("QUORVANE_ANALYTICS_API_KEY");

    Launch();
    const TemporaryFolder assets;
    assets.Write("settings.json", R"({"adsAppKey": "secret)");
    Resources::SetRoot(assets.Path());
    // The whole message is compared, because a parser's own text could quote the unfinished value.
    EXPECT_EQ(FaultOf(ServiceSettings::Current), "settings.json: is not valid JSON");
}

} // namespace
