/*
 * Plays the shop, the timed offers and the rating popup through the interface, tapping buttons by
 * path and reading results from texts, logged events and the wallet. Failures and delays are
 * arranged through platform, whose outcomes, host, clock and storage the tests set directly.
 * ShopTest supplies buying and restarting; OfferTest adds a chosen count of earlier starts and
 * jumps of the clock between sessions. A restart continues from what was stored, so checks after
 * one cover what was saved, not only what was in memory.
 */
#include "platform/Preferences.h"
#include "platform/local/LocalStore.h"
#include "screens/shop/PurchaseOffersManager.h"
#include "services/ServiceSettings.h"
#include "services/store/Purchaser.h"
#include "simulation/ports/TutorialGates.h"
#include "support/PlayTest.h"

using namespace testing;

namespace {

constexpr double Hour = 3600;
constexpr const char* Offer1 = ShopCatalog::Offer1;
constexpr const char* Offer2 = ShopCatalog::Offer2;

class ShopTest : public PlayTest {
protected:
    // Money, gold and platina in that order; comparing all three at once also catches a currency
    // that should not have changed.
    static std::tuple<float, int, int> Wallet()
    {
        return {Level().GetMoney(), Level().GetGold(), Level().GetPlatina()};
    }

    bool Shows(std::string_view button) { return FindButton(button).has_value(); }

    // The second tap answers the purchase sheet that the first one brings up. Tests that preset an
    // outcome tap the buy button alone, as there is no sheet to answer.
    void Buy(std::string_view button, std::string_view answer = "PurchaseSheet/Accept")
    {
        TapButton(button);
        TapButton(answer);
        Wait(1);
    }

    // Does not close the game first; a caller that wants an orderly exit does that itself, as
    // ComeBackAfter does.
    void Restart()
    {
        Start();
        WaitForGameplay(*this);
    }
};

TEST_F(ShopTest, APurchaseIsCreditedForGoodAndClosesTheShop)
{
    StartFrom(*this);
    TapButton("Footer/Shop");
    EXPECT_FALSE(Shows("offer1/Buy") || Shows("offer2/Buy"));
    Wait(1);
    EXPECT_EQ(FindText("combo1/Money"), "50,000");
    EXPECT_THAT(FindText("combo1/Price"), Optional(HasSubstr("2.99")));

    Buy("combo1/Buy");
    EXPECT_EQ(Wallet(), std::tuple(50000, 250, 25));
    EXPECT_FALSE(Shows("PurchasePopup/Close"));
    EXPECT_THAT(ReadEvents("ui_click"), ElementsAre(HasSubstr("purchases_screen")));
    EXPECT_THAT(ReadEvents("in_app_purchase_click"), ElementsAre(HasSubstr("purchase.combo1")));
    EXPECT_THAT(ReadEvents("in_app_purchase_result"), ElementsAre(HasSubstr(R"("result":"success")")));

    Restart();
    // Equal totals after the restart rule out both a lost payout and a second one.
    EXPECT_EQ(Wallet(), std::tuple(50000, 250, 25));
    EXPECT_EQ(platform.GetStore().CountUnconfirmedOrders(), 0u);
}

TEST_F(ShopTest, StaysOpenAndPaysNothingWhenThePurchaseIsCancelledOrFails)
{
    StartFrom(*this);
    TapButton("Footer/Shop");
    Buy("combo1/Buy", "PurchaseSheet/Decline");
    EXPECT_EQ(ReadToast(), std::nullopt);

    platform.outcomes.Set("purchase", "payment_declined");
    TapButton("combo1/Buy");
    EXPECT_EQ(ReadToast(), "The purchase did not go through");
    EXPECT_TRUE(CanTap("combo1/Buy"));
    EXPECT_EQ(Wallet(), std::tuple(0, 0, 0));
    EXPECT_THAT(
        ReadEvents("in_app_purchase_result"), ElementsAre(HasSubstr("user_cancelled"), HasSubstr("payment_declined")));
}

TEST_F(ShopTest, RowsComeAliveWhenTheStoreDoes)
{
    platform.GetHost().online = false;
    StartFrom(*this);
    TapButton("Footer/Shop");
    Wait(1);
    EXPECT_FALSE(CanTap("combo1/Buy"));

    platform.GetHost().online = true;
    // One second past the retry delay, so a new fetch falls within the wait. Nothing is tapped
    // meanwhile: the open shop has to refresh its rows by itself.
    Wait(Purchaser::ProductsFetchRetryDelaySeconds + 1, 0.25);
    EXPECT_TRUE(CanTap("combo1/Buy"));
    EXPECT_THAT(FindText("combo1/Price"), Optional(HasSubstr("2.99")));
}

class OfferTest : public ShopTest {
protected:
    // The preference holds the starts before this one, so 0 plays the first start and 3 the
    // fourth.
    void StartAfter(int countedStarts)
    {
        const auto count = [countedStarts](Preferences& prefs) { prefs.SetInt("app_start_counter", countedStarts); };
        StartFrom(*this, {.offers = true, .editPreferences = count});
    }

    /// The countdown of the offer that a minute's play brings, if any.
    std::optional<std::string> PlayAMinute()
    {
        Wait(61, 0.25);
        return FindText("PurchaseOfferPopup/Timer");
    }

    // Closes before moving the clock, so that the gap passes while the game is not running.
    std::optional<std::string> ComeBackAfter(double seconds)
    {
        Close();
        platform.GetTime().unixTime += seconds;
        Restart();
        return PlayAMinute();
    }
};

TEST_F(OfferTest, TheFirstRunsADayOverThreeStartsAndTheSecondEightHoursFromTheFourth)
{
    StartAfter(0);
    EXPECT_THAT(PlayAMinute(), Optional(StartsWith("23:59:5")));
    // The countdown goes on while the game is closed: 24 hours less 10 away and about a minute of
    // play leave 13:58.
    EXPECT_THAT(ComeBackAfter(10 * Hour), Optional(StartsWith("13:58")));
    // Less than 14 hours were left, so the first offer ran out during the break. This is the third
    // start, too early for the second offer.
    EXPECT_EQ(ComeBackAfter(14 * Hour), std::nullopt);
    EXPECT_TRUE(PurchaseOffersManager::OfferIsDone(Offer1));

    EXPECT_THAT(ComeBackAfter(Hour), Optional(StartsWith("07:59:5")));
    EXPECT_THAT(ComeBackAfter(Hour), Optional(StartsWith("06:58")));
    EXPECT_THAT(ReadEvents("offer_view"),
        ElementsAre(HasSubstr(Offer1), HasSubstr(Offer1), HasSubstr(Offer2), HasSubstr(Offer2)));
}

TEST_F(OfferTest, ATutorialHoldsEveryOfferBackButItsStartCounts)
{
    struct EndlessTutorial : Trackable, TutorialGates {
        void Init() override {}
        bool InProgress() const override { return true; }
        bool CanShowDynamicAdOffers() const override { return false; }
        bool CanBuyVotingShares() const override { return true; }
        bool CanSellVotingShares() const override { return true; }
    } tutorial;
    // The third start shows nothing but still counts, so the next one is the fourth and brings the
    // second offer with its full eight hours.
    StartAfter(2);
    Level().tutorial = tutorial;
    EXPECT_EQ(PlayAMinute(), std::nullopt);
    EXPECT_FALSE(Shows("OfferTab/Open") || Shows("BoostTab/Open"));

    Level().tutorial = nullptr;
    EXPECT_THAT(ComeBackAfter(Hour), Optional(StartsWith("07:59:5")));
}

TEST_F(OfferTest, ExpiresOnTheScreenWithoutCountingBelowZero)
{
    StartAfter(3);
    ASSERT_TRUE(PlayAMinute());
    // The offer has a little under eight hours left here, so the jump lands just past its end
    // while the popup is open.
    platform.GetTime().unixTime += 8 * Hour;
    Wait(1.1);
    EXPECT_EQ(FindText("PurchaseOfferPopup/Timer"), "00:00:00");
    Wait(5);
    EXPECT_FALSE(Shows("PurchaseOfferPopup/Buy") || Shows("OfferTab/Open"));
    EXPECT_TRUE(PurchaseOffersManager::OfferIsDone(Offer2));
}

TEST_F(OfferTest, ExpiresQuietlyBehindAClosedPopup)
{
    StartAfter(3);
    ASSERT_TRUE(PlayAMinute());
    TapButton("PurchaseOfferPopup/Close");
    // Counted after the player's own closing, so that only a sound made by the expiry could change
    // the number.
    const long closings = CountSounds("close");
    platform.GetTime().unixTime += 8 * Hour;
    Wait(6);
    EXPECT_FALSE(Shows("OfferTab/Open"));
    EXPECT_TRUE(PurchaseOffersManager::OfferIsDone(Offer2));
    EXPECT_EQ(CountSounds("close"), closings);
}

TEST_F(OfferTest, IsReopenedByItsTabListedInTheShopAndSoldOnce)
{
    StartAfter(0);
    PlayAMinute();
    TapButton("PurchaseOfferPopup/Close");
    TapButton("Footer/Shop");
    EXPECT_TRUE(Shows("offer1/Buy"));
    EXPECT_FALSE(Shows("offer2/Buy"));
    TapButton("PurchasePopup/Close");

    TapButton("OfferTab/Open");
    Buy("PurchaseOfferPopup/Buy");
    EXPECT_EQ(Wallet(), std::tuple(100000, 400, 50));
    EXPECT_FALSE(Shows("PurchaseOfferPopup/Buy") || Shows("OfferTab/Open"));
    TapButton("Footer/Shop");
    EXPECT_FALSE(Shows("offer1/Buy") || FindText("shop_offers/shop_offers"));

    // It is only the second start and the offer's day is far from over, so the sale alone can have
    // ended it.
    Restart();
    EXPECT_EQ(PlayAMinute(), std::nullopt);
}

TEST_F(OfferTest, ALateOrderEndsItsOwnOfferAndNoOther)
{
    platform.outcomes.purchase = PurchaseOutcome::Success;
    StartAfter(3);
    PlayAMinute();
    // Orders the first offer while the second is on screen, bypassing the popup; only the offer of
    // the ordered product may end.
    Purchaser::instance->BuyConsumable(Offer1);
    Wait(1);
    EXPECT_TRUE(PurchaseOffersManager::OfferIsDone(Offer1));
    EXPECT_FALSE(PurchaseOffersManager::OfferIsDone(Offer2));
    EXPECT_TRUE(CanTap("PurchaseOfferPopup/Buy"));

    // Silent leaves the order unanswered in this session, so it is paid at the next start.
    platform.outcomes.purchase = PurchaseOutcome::Silent;
    TapButton("PurchaseOfferPopup/Buy");
    Wait(1);
    Restart();
    EXPECT_EQ(PlayAMinute(), std::nullopt) << "paid at this start, while no offer was current";
    EXPECT_EQ(Level().GetGold(), 400 + 1200);
}

TEST_F(OfferTest, ACrashRightAfterThePayoutDoesNotLeaveItOnSale)
{
    platform.outcomes.purchase = PurchaseOutcome::Success;
    platform.outcomes.store = StoreOutcome::ConfirmFailed;
    StartAfter(0);
    Purchaser::instance->BuyConsumable(Offer1);
    Wait(1);
    // Erasing the stored entry imitates a crash between the payout and that save. The next start
    // has to mark the offer done again, while the gold stays at 400 because the order is not paid
    // twice.
    platform.GetStorage().values.erase(Offer1);
    Restart();
    EXPECT_TRUE(PurchaseOffersManager::OfferIsDone(Offer1));
    EXPECT_EQ(Level().GetGold(), 400);
}

using RatingTest = ShopTest;

TEST_F(RatingTest, AsksAgainAfterLaterButNeverAfterAnAnswer)
{
    // The closing brace in each fragment pins the end of the event, so Good and Bad also prove
    // that no rating follows the status.
    const struct {
        const char* button;
        const char* decision;
        bool opensStore;
    } answers[] = {{"Star4", R"("status":"good","rating":4})", true}, {"Star3", R"("status":"bad","rating":3})", false},
        {"Good", R"("status":"good"})", true}, {"Bad", R"("status":"bad"})", false}};
    for (const auto& [button, decision, opensStore] : answers) {
        SCOPED_TRACE(button);
        platform.files->Remove("analytics.jsonl");
        StartFrom(*this);
        for (const char* choice : {"Later", button}) {
            Gui().ShowRateGamePopup();
            TapButton(std::string("RateGamePopup/") + choice);
        }
        EXPECT_THAT(ReadEvents("appear_rating_decision"), ElementsAre(HasSubstr("skip"), HasSubstr(decision)));
        // The exchange empties the list while reading it, so the next answer starts with no opened
        // links.
        EXPECT_EQ(std::exchange(platform.GetHost().openedUrls, {}),
            std::vector<std::string>(opensStore ? 1 : 0, ServiceSettings::Current().rateUrl));

        Restart();
        Gui().ShowRateGamePopup();
        // Two appearances come from the loop above; the request after the restart must not add a
        // third.
        EXPECT_THAT(ReadEvents("appear_rating"), SizeIs(2));
    }
}

} // namespace
