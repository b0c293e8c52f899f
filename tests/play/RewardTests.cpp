/*
 * Plays everything that pays the player: the gold factory, startup items, offline income, the
 * daily bonus, tasks and the level mission. The tests share one fixture that reads the wallet,
 * watches videos and moves the clock, either within a run or between two runs with `RestartAfter`.
 * Most follow one pattern: start a save with exact amounts, let time pass or tap, then compare the
 * wallet to the unit. Popups open with a delay after a start or an absence, so an offer is awaited
 * before it is judged.
 */
#include "base/format/MyUtilits.h"
#include "engine/text/TextGraphic.h"
#include "platform/Preferences.h"
#include "playtest/Videos.h"
#include "screens/bonuses/DailyBonusPopup.h"
#include "screens/bonuses/OfflineIncomePopup.h"
#include "screens/goals/LevelMissionButton.h"
#include "support/PlayTest.h"

using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

class RewardsTest : public PlayTest {
protected:
    static float Money() { return Level().GetMoney(); }
    // `trendTimerMax` is the length of a tick in seconds, so the quotient turns income per tick
    // into income per second.
    static float IncomePerSecond() { return Level().GetTotalPlayerIncomePerTick() / Level().trendTimerMax; }

    bool Shows(std::string_view button) { return FindButton(button).has_value(); }

    /// Whether it is there once every welcoming popup has had time to open.
    bool Offers(std::string_view button)
    {
        Wait(15, 0.25);
        return Shows(button);
    }

    void TapAndWatch(std::string_view button)
    {
        // The button may appear only once its popup has opened, so it is awaited. A failed
        // assertion leaves only this helper and the calling test runs on.
        ASSERT_TRUE(WaitUntil([&] { return CanTap(button); }));
        TapButton(button);
        WatchVideo(*this);
    }

    void RestartAfter(double seconds)
    {
        Close();
        // The clock moves while no game is running, so the absence is discovered on start from
        // what was saved. Moving it before `Close` would let the old run see the jump.
        platform.GetTime().unixTime += seconds;
        Start();
        WaitForGameplay(*this);
    }
};

using FactoryPopupTest = RewardsTest;

TEST_F(FactoryPopupTest, CollectsABatchOnlyWhenItIsReady)
{
    StartFrom(*this);
    TapButton("IngotsFactoryWidget/Open");
    TapButton("IngotsFactoryPopup/Collect");
    EXPECT_EQ(ReadToast(), "The gold is not ready yet");
    // Only the start of the text is compared, because opening the popup takes a few seconds:
    // anything from 3:50 to 3:59 passes.
    EXPECT_THAT(FindText("Collect/Rest"), Optional(StartsWith("3:5")));

    Away(5 * Minute);
    TapButton("IngotsFactoryPopup/Collect");
    EXPECT_EQ(Level().GetGold(), 1);
    // Five minutes cover more than one batch of four minutes, but a single gold is paid and the
    // timer starts again in full. The extra minute is not carried over.
    EXPECT_EQ(FindText("Collect/Rest"), "4:00");
    EXPECT_FALSE(CanTap("IngotsFactoryPopup/Collect"));
}

TEST_F(FactoryPopupTest, ATimerUpgradeIsJudgedByItsNewPrice)
{
    StartFrom(*this, {.money = 2500});
    TapButton("IngotsFactoryWidget/Open");
    TapButton("Timer/Upgrade");
    // The first upgrade costs 1000 and takes five seconds off the four minutes. The next one costs
    // more: 1500 is refused and 2000 is enough, so the button must be judged by the new price and
    // not the one just paid.
    EXPECT_EQ(Money(), 1500);
    EXPECT_EQ(FindText("Timer/Count"), "1/10");
    EXPECT_EQ(FindText("Timer/Now"), "3:55");

    TapButton("Timer/Upgrade");
    EXPECT_EQ(ReadToast(), "Not enough money");
    Level().AddMoney(500);
    EXPECT_TRUE(CanTap("Timer/Upgrade"));
}

TEST_F(FactoryPopupTest, PrestigeCannotBeBoughtDuringItsWaitWhichAVideoShortens)
{
    StartFrom(*this, {.money = 15000});
    TapButton("IngotsFactoryWidget/Open");
    TapButton("Prestige/Upgrade");
    EXPECT_EQ(Money(), 10000);
    EXPECT_FALSE(Shows("Prestige/Upgrade"));

    RestartAfter(Minute);
    TapButton("IngotsFactoryWidget/Open");
    EXPECT_FALSE(Shows("Prestige/Upgrade"));
    // The minute spent outside the game counts towards the wait, which now stands just under 33
    // minutes.
    EXPECT_THAT(FindText("Prestige/Count"), Optional(StartsWith("32:5")));
    TapAndWatch("Prestige/Video");
    // The video takes about thirty minutes off, so 32:5x becomes a little over two. The three
    // minutes that follow then finish the wait.
    EXPECT_THAT(FindText("Prestige/Count"), Optional(StartsWith("2:")));

    Away(3 * Minute);
    Wait(1);
    EXPECT_EQ(FindText("Prestige/Count"), "1 / 3");
    EXPECT_EQ(FindText("Prestige/Now"), "X2");
    EXPECT_FALSE(Shows("Prestige/Video"));
    EXPECT_TRUE(Shows("Prestige/Upgrade"));
    EXPECT_FALSE(CanTap("Prestige/Upgrade"));
}

TEST_F(FactoryPopupTest, AFinishedFactorySellsNothing)
{
    const auto finish = [](Preferences& saved) {
        // Written into the preferences before the game starts, this record puts both levels at
        // their end.
        saved.SetString("0_ingotsFactoryData", R"({"ingotsLevel":35,"prestigeLevel":3})");
    };
    // The million rules out lack of money as the reason for the missing upgrade button.
    StartFrom(*this, {.money = 1e6f, .editPreferences = finish});
    TapButton("IngotsFactoryWidget/Open");
    Wait(1);
    for (const char* text : {"Timer/Next", "Timer/Count", "Prestige/Next"})
        EXPECT_EQ(FindText(text), "MAX") << text;
    EXPECT_FALSE(Shows("IngotsFactoryPopup/Upgrade"));
}

class StartupPopupTest : public RewardsTest {
protected:
    void Open()
    {
        // Areas count from zero, so this is the second one. Saves for these tests therefore need
        // `areas` to be at least 2.
        Level().ShowArea(1);
        Wait(2);
        TapButton("StartupCompanyWidget_startup_lemonade/Open");
        Wait(1);
    }
};

TEST_F(StartupPopupTest, SellsItemsForMoneyOrAVideoUntilNoneIsLeft)
{
    // One short of the price of 6000: the refusal comes first, then a single unit more buys the
    // item and leaves exactly nothing.
    StartFrom(*this, {.money = 5999, .areas = 2, .startupItems = 4});
    Open();
    TapButton("StartupPopup/Buy");
    EXPECT_EQ(ReadToast(), "Not enough money");
    Level().AddMoney(1);
    TapButton("StartupPopup/Buy");
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Shows("StartupPopup/Buy"));

    // The popup has to be opened again after a purchase and again after a video. The save begins
    // with 4 items, the purchase makes 5 and the video 6, which is the limit shown as "x6 (6)".
    Open();
    TapAndWatch("StartupPopup/Video");
    Open();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(FindText("StartupPopup/Count"), "x6 (6)");
    EXPECT_FALSE(CanTap("StartupPopup/Buy"));
    EXPECT_FALSE(Shows("StartupPopup/Video"));
}

TEST_F(StartupPopupTest, CollectsWhatIsEarnedWhileItIsOpen)
{
    StartFrom(*this, {.areas = 2, .startupItems = 1});
    Open();
    EXPECT_FALSE(CanTap("StartupPopup/Collect"));
    // The popup stays open all this time, so its label has to follow the earnings by itself: 20
    // seconds bring $200 for one item.
    Wait(20);
    EXPECT_EQ(FindText("StartupPopup/Earned"), "$200");
    TapButton("StartupPopup/Collect");
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(FindText("StartupPopup/Earned"), "$0");
}

using OfflineIncomeTest = RewardsTest;

TEST_F(OfflineIncomeTest, PaysHalfTheTimeAwayFromThreeMinutesToThirty)
{
    StartFrom(*this, {.dividendShares = 5});
    // Pairs of seconds away and seconds paid. Under three minutes pays nothing, ten minutes pay
    // half, which is 300, and ten hours are cut to thirty minutes and pay 900. A clock set back by
    // an hour counts as no absence.
    const std::pair<double, float> paidSeconds[] = {{170, 0}, {10 * Minute, 300}, {10 * Hour, 900}, {-Hour, 0}};
    for (const auto& [away, seconds] : paidSeconds) {
        SCOPED_TRACE(away);
        // Computed anew for each case, because earlier claims stay in the wallet.
        const float expected = Money() + seconds * IncomePerSecond();
        Away(away);
        ASSERT_EQ(Offers("OfflineIncomePopup/Claim"), seconds > 0);
        if (seconds > 0)
            TapButton("OfflineIncomePopup/Claim");
        EXPECT_NEAR(Money(), expected, 1);
    }
}

TEST_F(OfflineIncomeTest, IsOfferedAfterARestartAndDoubledByAVideo)
{
    StartFrom(*this, {.dividendShares = 5});
    RestartAfter(Hour);
    TapAndWatch("OfflineIncomePopup/Video");
    EXPECT_NEAR(Money(), 2 * 900 * IncomePerSecond(), 1);
    EXPECT_FALSE(Shows("OfflineIncomePopup/Claim"));
}

TEST_F(OfflineIncomeTest, ASecondAbsenceDoesNotReplaceAnUnclaimedReward)
{
    StartFrom(*this, {.dividendShares = 5});
    Away(Hour);
    ASSERT_TRUE(Offers("OfflineIncomePopup/Claim"));
    Away(4 * Minute);
    TapButton("OfflineIncomePopup/Claim");
    // The hour is capped and gives 900 paid seconds, the four minutes give 120, and both come out
    // of one claim. The check after it makes sure that no second popup pays again.
    EXPECT_NEAR(Money(), (900 + 120) * IncomePerSecond(), 1);
    EXPECT_FALSE(Offers("OfflineIncomePopup/Claim"));
}

TEST_F(OfflineIncomeTest, NothingIsOfferedWithoutIncome)
{
    StartFrom(*this);
    Away(Hour);
    EXPECT_FALSE(Offers("OfflineIncomePopup/Claim"));
}

TEST_F(OfflineIncomeTest, AnUnreadableMarkCountsAsAbsent)
{
    // A zero, a word, and a number too large for 64 bits. None of them may be taken for a time
    // long ago, which would pay out at once.
    for (const std::string mark : {"0", "yesterday", "99999999999999999999"}) {
        const auto damage = [&](Preferences& saved) {
            saved.SetString(OfflineIncomePopup::MarkKey, mark);
            saved.SetString(DailyBonusPopup::MarkKey, mark);
        };
        StartFrom(*this, {.dividendShares = 5, .editPreferences = damage});
        EXPECT_FALSE(Offers("OfflineIncomePopup/Claim") || Shows("DailyBonusPopup/Case1")) << mark;
        // The start must also have replaced the damaged mark, or the bonus could never come due.
        EXPECT_NE(Prefs().GetString(DailyBonusPopup::MarkKey), mark);
    }
}

class DailyBonusTest : public RewardsTest {
protected:
    void ComeBackNextDay()
    {
        RestartAfter(24 * Hour);
        // A day away brings the offline reward as well, and it has to be claimed before the bonus.
        // The save therefore needs dividend shares, since without income this button never
        // appears.
        TapButton("OfflineIncomePopup/Claim");
        ASSERT_TRUE(Offers("DailyBonusPopup/Case1"));
    }

    /// What the popup would show for everything that the wallet gains by the claim.
    std::string Claim(int divisor = 1)
    {
        // A copy of the whole wallet, taken before the tap, so that the gain can be measured in
        // whichever currency the case pays.
        const WalletData before = *Level().walletData;
        TapButton("DailyBonusPopup/Claim");
        const int metal = Level().GetGold() - before.GetGold() + Level().GetPlatina() - before.GetPlatina();
        const float money = (Money() - before.GetMoney()) / static_cast<float>(divisor);
        // Gold and platina are shown as plain numbers and money is formatted. The divisor undoes a
        // multiplier: a gain of 10 gold with divisor 2 gives "5", the amount before doubling.
        return metal > 0 ? std::to_string(metal / divisor) : MyUtilits::FormatMoney(money, true);
    }
};

TEST_F(DailyBonusTest, ComesOnceIn24HoursClaimedOrNot)
{
    StartFrom(*this);
    // One minute short of a day brings nothing, and the next minute completes the day. The offer
    // is then left unclaimed, yet an hour later it does not return, so showing it is what starts
    // the next 24 hours.
    RestartAfter(24 * Hour - Minute);
    EXPECT_FALSE(Offers("DailyBonusPopup/Case1"));
    RestartAfter(Minute);
    EXPECT_TRUE(Offers("DailyBonusPopup/Case1"));
    RestartAfter(Hour);
    EXPECT_FALSE(Offers("DailyBonusPopup/Case1"));
}

TEST_F(DailyBonusTest, EachCasePaysWhatItsFirstPickShows)
{
    StartFrom(*this, {.dividendShares = 5});
    for (const char* picked : {"Case1", "Case2", "Case3"}) {
        ComeBackNextDay();
        TapButton(picked);
        // Read straight from the label, as the reward is settled by the pick but not revealed yet.
        // The later taps on all three cases must not roll it again.
        const std::string reward = Gui().dailyBonusPopup->rewardValueText->GetText();
        EXPECT_FALSE(Shows("DailyBonusPopup/Claim"));
        Wait(4);
        for (int again = 1; again <= 3; ++again)
            Gui().dailyBonusPopup->CaseClick(again);
        EXPECT_EQ(FindText("Reward/Value"), reward) << picked;
        EXPECT_EQ(Claim(), reward) << picked;
    }
}

TEST_F(DailyBonusTest, AVideoDoublesItOnce)
{
    StartFrom(*this, {.dividendShares = 5});
    ComeBackNextDay();
    TapButton("Case2");
    TapAndWatch("DailyBonusPopup/Video");
    EXPECT_FALSE(Shows("DailyBonusPopup/Video"));
    // Read before the claim, because the claim closes the popup. The wallet gains twice the base
    // amount, so half of it with " x2" must equal this text.
    const std::optional<std::string> shown = FindText("Reward/Value");
    EXPECT_EQ(shown, Claim(2) + " x2");
    EXPECT_THAT(platform.files->Read("analytics.jsonl"), Optional(HasSubstr(R"("reward_multiplier":2)")));
}

class TaskPopupTest : public RewardsTest {
protected:
    void StartWithTask(int count)
    {
        const auto offer = [count](LevelData& level) {
            // The 3 is the goal, `count` the progress and 7 the gold paid. The save gets the same
            // number of voting shares, so the task and the company agree.
            level.GetGameTask() = {CompanyEventType::VotingBuyCompany, 1, 3, count, 7, Curr::Gold, true};
        };
        StartFrom(*this, {.money = 1000, .votingShares = count, .editLevel = offer});
        Wait(3);
        TapButton("TaskButton/Task");
        Wait(1);
    }
};

TEST_F(TaskPopupTest, LeadsToTheCompanyAndPaysOnceTheTaskIsDone)
{
    StartWithTask(2);
    EXPECT_EQ(FindText("TaskPopup/Count"), "2 / 3");
    EXPECT_FALSE(Shows("TaskPopup/Claim") || Shows("TaskPopup/Video"));

    TapButton("TaskPopup/ToCompany");
    // One share more takes the task from 2 to 3 of 3, which makes the claim button appear.
    TapButton("CompanyWindow/BuyVoting");
    TapButton("CompanyWindow/Close");
    TapButton("TaskButton/Task");
    TapButton("TaskPopup/Claim");
    Wait(1);
    EXPECT_EQ(Level().GetGold(), 7);
}

TEST_F(TaskPopupTest, ADoubledRewardSurvivesATapOnTheVanishingButton)
{
    StartWithTask(3);
    TapAndWatch("TaskPopup/Video");
    EXPECT_EQ(FindText("Reward/Amount"), "7 x2");
    // The place is noted while the button exists. After the claim it is on its way out and can no
    // longer be looked up by name, so the second tap goes to the bare position. The reward must
    // still arrive exactly once: 7 doubled is 14.
    const Vec2 taskButton = FindButton("TaskButton/Task").value().rect.Center();
    TapButton("TaskPopup/Claim");
    Tap(taskButton);
    Wait(1);
    EXPECT_EQ(Level().GetGold(), 14);
    EXPECT_FALSE(Shows("TaskPopup/Claim"));
}

class MissionTest : public RewardsTest {
protected:
    static bool IsMarkedDone() { return Gui().levelMissionButton->_done->GetObject().IsActiveSelf(); }
};

TEST_F(MissionTest, NamesWhatIsLackingAndTakesNothing)
{
    // Two million is ample, so the toast has to name the shares.
    StartFrom(*this, {.money = 2e6f, .votingShares = 4});
    TapButton("Footer/Mission");
    TapButton("LevelMissionPopup/Next");
    EXPECT_EQ(ReadToast(), "Voting shares still needed: 168");
    EXPECT_EQ(Money(), 2e6f);

    // Here the shares suffice and the money is one short of a million. Adding and removing that
    // one unit must switch the done mark both ways without the popup being opened.
    StartFrom(*this, {.money = 999'999, .areas = MadeUpSave::All, .stage = 2, .votingShares = 20});
    EXPECT_FALSE(IsMarkedDone());
    TapButton("Footer/Mission");
    TapButton("LevelMissionPopup/Next");
    EXPECT_EQ(ReadToast(), "Not enough money");
    EXPECT_EQ(Money(), 999'999);
    Level().AddMoney(1);
    EXPECT_TRUE(IsMarkedDone());
    Level().AddMoney(-1);
    EXPECT_FALSE(IsMarkedDone());
}

TEST_F(MissionTest, PayingOpensTheNextCityWithTheWalletCarriedOverEvenThroughACrash)
{
    StartFrom(
        *this, {.money = 1'000'500, .gold = 7, .platina = 3, .areas = MadeUpSave::All, .stage = 2, .votingShares = 20});
    TapButton("Footer/Mission");
    TapButton("LevelMissionPopup/Next");
    // The second round follows a start without an orderly close, so the new city and wallet must
    // have been saved on arrival. Of 1'000'500 the price leaves 500, and the wallet is expected at
    // 600, so 100 come on top.
    for (const char* moment : {"on arrival", "after a crash"}) {
        Step();
        WaitForGameplay(*this);
        EXPECT_EQ(Level().levelNumber, 1) << moment;
        EXPECT_EQ(std::tuple(Money(), Level().GetGold(), Level().GetPlatina()), std::tuple(600, 7, 3)) << moment;
        Start();
    }
}

} // namespace
