/*
 * Plays the game through its buttons to test everything that a rewarded video can give. A
 * placement test prepares a save, says how to ask for the video and what to measure, and leaves
 * the rest to SkipThenWatch, which closes the video once and then watches it to the end. The other
 * tests cover when offers appear and disappear, how large gifts are, and how the boost, a running
 * video and the consent answer behave across pauses, restarts and a change of level.
 */
#include "platform/Preferences.h"
#include "platform/local/LocalConsent.h"
#include "playtest/Videos.h"
#include "screens/ads/AdsIntegration.h"
#include "simulation/factory/IngotsFactory.h"
#include "simulation/factory/SingleTimer.h"
#include "simulation/loading/LevelLoader.h"
#include "simulation/startups/StartupCompany.h"
#include "support/PlayTest.h"

#include <set>

using namespace testing;

namespace {

class AdTest : public PlayTest {
protected:
    bool Shows(std::string_view button) { return FindButton(button).has_value(); }

    /// Waits for a button that comes by itself, and taps it even while it moves.
    void Catch(std::string_view button)
    {
        const auto isThere = [&] { return CanTap(button); };
        // Looks about once a second for up to 600 rounds, in coarse steps, because some offers
        // take minutes to appear.
        for (int second = 0; second < 600 && !isThere(); ++second)
            Wait(1, 0.25);
        Wait(1.2);
        ASSERT_TRUE(WaitUntil(isThere)) << button;
        // The position is looked up again after the wait, since a moving button is no longer where
        // it was first seen.
        Tap(FindButton(button)->rect.Center());
    }

    /// The amount that the ad popup promises.
    float ReadPromise()
    {
        Wait(0.6);
        std::string digits = FindText("AdsPopup/Amount").value();
        // Turns a label such as $1,450 into 1450, because stof would stop at the comma.
        std::erase_if(digits, [](char letter) { return letter == '$' || letter == ','; });
        return std::stof(digits);
    }

    /// Makes the company window show ten companies, starting with the one that it shows.
    void BrowseTenCompanies()
    {
        // Nine taps lead from the first company to the tenth. The check before each tap makes sure
        // that the offer does not come early.
        for (int visit = 1; visit < 10; ++visit) {
            EXPECT_FALSE(Shows("FreeShares/Open"));
            TapButton("CompanyWindow/Next");
        }
    }

    // Adds up the three currencies, so a reward is noticed whichever one it is paid in.
    static float Fortune() { return Level().GetMoney() + static_cast<float>(Level().GetGold() + Level().GetPlatina()); }
};

class PlacementTest : public AdTest {
protected:
    /// Asks for the video twice: closes it early, then watches it. Gives what that added to `measure`.
    float SkipThenWatch(
        const std::string& placement, const std::function<void()>& ask, const std::function<float()>& measure)
    {
        const float before = measure();
        ask();
        Wait(4);
        SkipVideo(*this);
        Wait(6);
        // The early close must change nothing. The difference returned at the end therefore comes
        // from the second video alone.
        EXPECT_EQ(measure(), before);

        ask();
        WatchVideo(*this);
        Wait(6);
        for (const char* ending : {"closed_unfinished", "reward_granted"}) {
            // The quotes make the placement match as a whole name and not as part of a longer one.
            // Each ending must occur exactly once over both videos, so a skipped video may not
            // report a reward.
            const auto step = AllOf(HasSubstr('"' + placement + '"'), HasSubstr(ending));
            EXPECT_THAT(ReadEvents("rewarded_ad"), Contains(step).Times(1)) << ending;
        }
        return measure() - before;
    }

    /// Taps the button, after `opener` when its popup has closed.
    std::function<void()> Tapping(std::string button, std::string opener = {})
    {
        // The names are captured by copy, since the returned function runs after this call has
        // ended.
        return [=, this] {
            if (!opener.empty() && !Shows(button))
                Catch(opener);
            Catch(button);
        };
    }
};

TEST_F(PlacementTest, Automation)
{
    StartFrom(*this, {.votingShares = MadeUpSave::All, .dividendShares = 1});
    TapButton("CompanyWidget_0/Open");
    const auto mode = [] { return static_cast<float>(CompanyAt(0).GetAutoMode()); };
    EXPECT_EQ(SkipThenWatch("automation", Tapping("AutoModePopup/Video", "CompanyWindow/Auto"), mode), 1);
}

TEST_F(PlacementTest, ParameterUpgrade)
{
    StartFrom(*this, {.votingShares = MadeUpSave::All, .dividendShares = 1});
    TapButton("CompanyWidget_0/Open");
    TapButton("CompanyWindow/Departments");
    const auto level = [] { return CompanyAt(0).GetActualParameter(ParameterType::Production).level; };
    EXPECT_EQ(
        SkipThenWatch("parameter_upgrade", Tapping("BoostParameterPopup/Video", "IncomeBlock/Production"), level), 1);
}

TEST_F(PlacementTest, StartupItem)
{
    StartFrom(*this, {.areas = 2, .startupItems = 1});
    Level().ShowArea(1);
    const auto items = [] { return Level().areas[1]->startupCompany->GetBuyCount(); };
    const auto ask = Tapping("StartupPopup/Video", "StartupCompanyWidget_startup_lemonade/Open");
    EXPECT_EQ(SkipThenWatch("startup_item", ask, items), 1);
}

TEST_F(PlacementTest, PrestigeWait)
{
    StartFrom(*this, {.money = 15000});
    TapButton("IngotsFactoryWidget/Open");
    TapButton("Prestige/Upgrade");
    // Whole minutes to the end, counted from the start of the test.
    const auto end = [start = DateTime::Now()] {
        const double rest = Level().ingotsFactory->prestigeTimer->GetRestSeconds();
        // Time passed plus time left stays the same while the clock runs: 0 + 60 minutes and 1 +
        // 59 both give 60. What remains is the 30 minutes that the video takes off, and rounding
        // hides differences of a few seconds.
        return std::round(((DateTime::Now() - start).TotalSeconds() + rest) / 60);
    };
    EXPECT_EQ(SkipThenWatch("ingots_factory_prestige_reduce_time", Tapping("Prestige/Video"), end), -30);
}

TEST_F(PlacementTest, OfflineIncome)
{
    StartFrom(*this, {.dividendShares = 5});
    Away(3600);
    // The income is counted for 900 seconds, a quarter of the 3600 spent away. The video has to
    // add twice that amount.
    const float plain = 900 * Level().GetTotalPlayerIncomePerTick() / Level().trendTimerMax;
    EXPECT_NEAR(SkipThenWatch("offline_income", Tapping("OfflineIncomePopup/Video"), Fortune), 2 * plain, 1);
}

TEST_F(PlacementTest, DailyBonus)
{
    const auto due = [](Preferences& prefs) {
        // Written before the game starts, so that a bonus last taken two days ago is due at once.
        prefs.SetString("dailyBonus", DateTime::Now().AddDays(-2).ToBinaryText());
    };
    StartFrom(*this, {.editPreferences = due});
    Catch("DailyBonusPopup/Case1");
    ASSERT_TRUE(WaitUntil([&] { return CanTap("DailyBonusPopup/Video"); }));
    // Counts the letter x in the reward's text, which must show one more after the video.
    const auto doublings = [&] { return std::ranges::count(FindText("Reward/Value").value(), 'x'); };
    EXPECT_EQ(SkipThenWatch("daily_bonus", Tapping("DailyBonusPopup/Video"), doublings), 1);
}

TEST_F(PlacementTest, Task)
{
    const auto done = [](LevelData& level) {
        level.GetGameTask() = {CompanyEventType::VotingBuyCompany, 1, 3, 3, 7, Curr::Gold, true};
    };
    StartFrom(*this, {.votingShares = 3, .editLevel = done});
    Wait(3);
    // The video pays nothing by itself. It doubles the task's reward of 7 gold, which arrives as
    // 14 when the reward is claimed.
    EXPECT_EQ(SkipThenWatch("task", Tapping("TaskPopup/Video", "TaskButton/Task"), Fortune), 0);
    TapButton("TaskPopup/Claim");
    Wait(1);
    EXPECT_EQ(Level().GetGold(), 14);
}

TEST_F(PlacementTest, IncomeBoost)
{
    StartFrom(*this);
    const auto multiplier = [] { return Level().GetIncomeMultiplier(); };
    EXPECT_EQ(SkipThenWatch("income_multiplyer", Tapping("AdsPopup/Video", "BoostTab/Open"), multiplier), 1);
}

TEST_F(PlacementTest, MovingObjects)
{
    StartFrom(*this);
    float promised = 0;
    const auto ask = [&] {
        // The first request takes the car, whose video is closed early, and the second takes the
        // plane. The amount kept in promised is then the plane's, the one that is paid.
        Catch(promised == 0 ? "CarOffer/Open" : "PlaneOffer/Open");
        promised = ReadPromise();
        EXPECT_FALSE(Shows("MovingOffers/Open"));
        TapButton("AdsPopup/Video");
    };
    // Stored in a variable first, because the call changes promised and a single expression would
    // not fix which side is read first.
    const float paid = SkipThenWatch("moving_object", ask, Fortune);
    EXPECT_EQ(paid, promised);
}

TEST_F(PlacementTest, DividendSharesAtEveryTenthCompany)
{
    StartFrom(*this);
    const auto ask = [&] {
        // The first request opens the window at company 0. If the window is still open for the
        // second, one extra tap moves on, so that the next ten do not begin with a company already
        // visited.
        TapButton(Shows("CompanyWindow/Next") ? "CompanyWindow/Next" : "CompanyWidget_0/Open");
        BrowseTenCompanies();
        Wait(1);
        Catch("FreeShares/Open");
        Catch("AdsPopup/Video");
    };
    EXPECT_EQ(SkipThenWatch("plus_div_shares", ask, [] { return CompanyAt(1).GetDividendShares(); }), 10);
}

TEST_F(AdTest, FreeSharesAreWithdrawnWhenTheyNoLongerFitUnderTheCap)
{
    StartFrom(*this, {.money = 1000});
    TapButton("CompanyWidget_0/Open");
    BrowseTenCompanies();
    Wait(2);
    // The offer must be there before the purchase, otherwise its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(Shows("FreeShares/Open"));
    TapButton("CompanyWindow/BuyDividend");
    EXPECT_FALSE(Shows("FreeShares/Open"));
}

TEST_F(AdTest, GiftsFollowTheIncomeAboveAFloor)
{
    const auto draw = [&](MovingObjectType type) {
        // A set drops repeated amounts and sorts the rest, so thirty random offers shrink to the
        // distinct gifts.
        std::set<float> gifts;
        for (int offer = 0; offer < 30; ++offer) {
            AdsIntegration::instance->ShowMovingObjectAds(type);
            gifts.insert(ReadPromise());
        }
        return gifts;
    };
    StartFrom(*this);
    const auto isWholeNotes = [](float gift) { return std::fmod(gift, 50) == 0; };
    // A car gives either 25 or a multiple of 50 from 1000 to 1450, the floor that holds while
    // income is low.
    EXPECT_THAT(draw(MovingObjectType::Car), Each(AnyOf(25, AllOf(Ge(1000), Le(1450), Truly(isWholeNotes)))));
    EXPECT_THAT(draw(MovingObjectType::Plane), Each(AnyOf(35, AllOf(Ge(1500), Le(2450), Truly(isWholeNotes)))));

    StartFrom(*this, {.areas = 2, .dividendShares = 10});
    const float tick = Level().GetTotalPlayerIncomePerTick();
    // With a higher income the money gift has a single value, 35 ticks of income cut to a whole
    // number. Both kinds of gift have to turn up among the thirty draws.
    EXPECT_THAT(draw(MovingObjectType::Car), ElementsAre(25, std::trunc(35 * tick)));
    EXPECT_THAT(draw(MovingObjectType::Plane), ElementsAre(35, std::trunc(50 * tick)));
}

TEST_F(AdTest, TheBoostTabWaitsForAnAdAndCountsTheBoostDownAcrossARestart)
{
    platform.outcomes.video = VideoOutcome::NoFill;
    StartFrom(*this);
    // No video can be had for the first 65 seconds. The tab is still absent at 85 and has to be
    // there at 93, so the game must have asked for a video again.
    Wait(65, 0.25);
    platform.outcomes.video = VideoOutcome::Ask;
    Wait(20, 0.25);
    EXPECT_FALSE(Shows("BoostTab/Open"));
    Wait(8, 0.25);
    TapButton("BoostTab/Open");
    TapButton("AdsPopup/Video");
    WatchVideo(*this);
    Wait(1);
    // The boost lasts five minutes, and the prefix accepts any reading from 04:50 to 04:59. After
    // the restart and one more minute it has to begin with 03:5.
    EXPECT_THAT(FindText("BoostTab/Timer"), Optional(StartsWith("04:5")));

    Start();
    WaitForGameplay(*this);
    Wait(60, 0.25);
    EXPECT_THAT(FindText("BoostTab/Timer"), Optional(StartsWith("03:5")));
    TapButton("BoostTab/Open");
    // While the boost runs, the tab opens no popup, but the tap is still reported as the second
    // click.
    EXPECT_FALSE(Shows("AdsPopup/Close"));
    EXPECT_THAT(ReadEvents("ui_click"), Contains(HasSubstr("income_multiplier_button")).Times(2));

    // Four minutes in the background use up the remaining time, so the countdown goes on while the
    // game is away.
    Away(240);
    Wait(1.5);
    EXPECT_FALSE(Shows("BoostTab/Open"));
}

TEST_F(AdTest, AButtonWithoutAnAdWarnsAndStartsOneAsSoonAsItIsThere)
{
    platform.outcomes.video = VideoOutcome::NoFill;
    StartFrom(*this);
    Wait(2);
    // The popup is shown twice in a row. If the button were bound twice, the single tap below
    // would request two videos.
    for (int binding = 0; binding < 2; ++binding)
        AdsIntegration::instance->ShowMovingObjectAds(MovingObjectType::Car);
    TapButton("Video/RewardedAdLoadingOverlay");
    EXPECT_TRUE(ReadToast());
    EXPECT_THAT(ReadEvents("rewarded_ad"), IsEmpty());

    // No real time passes, so the button has not noticed yet.
    platform.outcomes.video = VideoOutcome::Ask;
    Step(0);
    Step(0);
    Tap(FindButton("Video/RewardedAdLoadingOverlay").value().rect.Center());
    EXPECT_TRUE(Shows("VideoSheet/Close"));
    EXPECT_THAT(ReadEvents("rewarded_ad"), Contains(HasSubstr("requested")).Times(1));
}

TEST_F(AdTest, AVideoStandsStillInTheBackgroundAndOutlivesItsLevel)
{
    StartFrom(*this);
    AdsIntegration::instance->ShowMovingObjectAds(MovingObjectType::Car);
    Catch("AdsPopup/Video");
    Wait(1.2);
    Away(60);
    // The 60 seconds in the background must not count, or the reward would be due already.
    EXPECT_EQ(FindText("VideoSheet/Status"), "Reward in 4 s");

    // The level that asked for the video is replaced while the video is still on screen. Watching
    // it to the end must leave the new level playable.
    LevelLoader::LoadNextLevelFromMission();
    WatchVideo(*this);
    EXPECT_EQ(Level().levelNumber, 1);
    EXPECT_TRUE(CanTap("Footer/Shop"));
}

TEST_F(AdTest, ConsentIsAskedOnceAndRemembered)
{
    for (const bool allowed : {true, false}) {
        StartFrom(*this, {.consentForm = true});
        Wait(3);
        EXPECT_FALSE(CanTap("Footer/Shop"));
        TapButton(allowed ? "ConsentSheet/Accept" : "ConsentSheet/Decline");

        // Starts again on the same saved data, without setting up a new save. The shop button can
        // be tapped at once, so the question did not come back.
        Start();
        WaitForGameplay(*this);
        Wait(3);
        EXPECT_TRUE(CanTap("Footer/Shop"));
        EXPECT_EQ(platform.GetConsent().GetAnswer(), allowed);
    }
}

} // namespace
