/*
 * Checks timers that run on the clock rather than on frames, and the factory that builds on them.
 * The Timers fixture drives a lone SingleTimer and counts what it reports, while the Factories
 * tests use a whole level and its ingots and prestige timers. Timer state is stored under the
 * timer's tag, so a new timer with the same tag takes up the old wait after a restart. Several
 * tests alter the stored values or the clock between two runs to check how loading copes.
 */
#include "simulation/SmallLevelTest.h"

#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "simulation/debug/TimerTestGO.h"

using namespace testing;

namespace {

class Timers : public EngineTest {
protected:
    Timers() { MakeTimer(); }

    void MakeTimer()
    {
        timer = Root().AddChild("Timer").Add<SingleTimer>();
        timer->timerTag = "egg";
        timer->FireEvent.Add(*this, [this] { ++fires; });
        // Rounding lets 2.9, 1.9 and 0.9 seconds read as 3, 2 and 1 despite small frame errors.
        timer->OneSecondEvent.Add(*this, [this](float rest, float) { reports.push_back(std::lround(rest)); });
        // Init comes last, since the stored state is found by the tag.
        timer->Init();
    }

    // Time passes while the game is closed. The counters belong to the fixture, so they go on
    // counting across the restart.
    void Restart(double secondsLater)
    {
        Close();
        platform.GetTime().Advance(secondsLater);
        Launch();
        MakeTimer();
    }

    ::Ref<SingleTimer> timer;
    int fires = 0;
    std::vector<long> reports;
};

using Factories = SmallLevelTest;

} // namespace

TEST_F(Timers, ReportEachSecondAndFireOnce)
{
    EXPECT_FALSE(timer->IsInProgress() || timer->IsExisted());
    timer->SetTimer(2.9f);
    Wait(6);
    EXPECT_THAT(reports, ElementsAre(3, 2, 1));
    EXPECT_EQ(fires, 1);
    EXPECT_TRUE(timer->IsExisted() && !timer->IsInProgress());
}

TEST_F(Timers, AreShortenedButNeverLengthenedUntilReset)
{
    timer->SetTimer(60);
    Wait(20);
    // After 20 of 60 seconds 40 remain. A duration of 50 would lengthen the wait and is ignored,
    // 30 shortens it, and 90 is ignored again.
    for (const auto& [duration, rest] : {std::pair{50.0f, 40}, {30.0f, 30}, {90.0f, 30}}) {
        timer->SetTimer(duration);
        EXPECT_NEAR(timer->GetRestSeconds(), rest, 0.01) << duration;
    }
    timer->ResetTimerValues();
    timer->SetTimer(1000);
    timer->ReduceTimer(1800);
    // Reducing may take the rest below zero: 1000 - 1800 = -800. The event is not raised here but
    // in the next frame.
    EXPECT_NEAR(timer->GetRestSeconds(), -800, 0.01);
    EXPECT_EQ(fires, 0);
    Step();
    EXPECT_EQ(fires, 1);
}

TEST_F(Timers, RunOnWhileTheGameIsClosedOrPaused)
{
    timer->SetTimer(100);
    Restart(30);
    EXPECT_NEAR(timer->GetRestSeconds(), 70, 0.01);
    Away(71);
    Step();
    EXPECT_EQ(fires, 1);
    Restart(0);
    Step();
    EXPECT_EQ(fires, 2) << "it stays stored until it is reset";

    // The text is no date, so the timer must load as if none had been set and accept a new
    // duration.
    Prefs().SetString("egg_timerTag", "noon");
    Restart(0);
    EXPECT_FALSE(timer->IsExisted() || timer->IsInProgress());
    timer->SetTimer(5);
    EXPECT_NEAR(timer->GetRestSeconds(), 5, 0.01);
}

TEST_F(Timers, CanBeSetAgainByTheirOwnListener)
{
    timer->FireEvent.Add(*this, [this] {
        // The reset has to come first, because a timer that exists can only be shortened. Firing
        // at about 1, 2 and 3 seconds gives three events in 3.5 seconds.
        timer->ResetTimerValues();
        timer->SetTimer(1);
    });
    timer->SetTimer(1);
    Wait(3.5);
    EXPECT_EQ(fires, 3);
    EXPECT_TRUE(timer->IsInProgress());
}

TEST_F(Timers, CanBeDrivenFromTheKeyboard)
{
    auto& driver = Root().Add<TimerTestGO>();
    driver.timer = timer;
    GameObject& canvas = Canvas::Create(Root(), "Canvas").GetObject();
    driver.timerText = canvas.AddChild("Text").Add<TextLabel>();
    driver.progress = canvas.AddChild("Progress").Add<Image>();
    PressKey(Key::Q);
    EXPECT_EQ(driver.timerText->GetText(), "0:00 / 0:20");
    EXPECT_NEAR(timer->GetRestSeconds(), 19, 0.01);
    // Both times are rounded to whole seconds, 59.8 to 1:00 and 239.2 to 3:59. The bar shows the
    // part that is left: 1 - 59.8 / 239.2 = 0.75.
    driver.UpdateValues(59.8f, 239.2f);
    EXPECT_EQ(driver.timerText->GetText(), "1:00 / 3:59");
    EXPECT_FLOAT_EQ(driver.progress->fillAmount, 0.75f);
}

TEST_F(Factories, ABatchWaitsAcrossRestartsUntilItIsCollected)
{
    onlookers->Widget("Factory").click();
    EXPECT_THAT(TakeDiary(), Contains("FactoryPopup"));
    Reopen([&] { platform.GetTime().Advance(1000); });
    // Upgrading while a finished batch waits must not lose that batch, even across the second
    // restart.
    Factory().UpgradeTimer();
    Reopen();
    EXPECT_TRUE(Factory().HasReward() && onlookers->Widget("Factory").showsReward);

    onlookers->Widget("Factory").click();
    EXPECT_EQ(Level().GetGold(), 1);
    // One upgrade brings the period from 10 down to 8 seconds, and the two waits probe both sides
    // of it.
    Wait(7.9);
    EXPECT_FALSE(Factory().HasReward() || onlookers->Widget("Factory").showsReward);
    Wait(0.2);
    EXPECT_TRUE(Factory().HasReward());
}

TEST_F(Factories, EachNewSeriesOfUpgradesPaysPlatina)
{
    // Each row holds a level, the series it falls in, and that series' first level and end. The
    // upgrades go on from row to row, so the levels must ascend.
    for (const auto& [level, series, first, end] : {std::tuple{9, 0, 0, 10}, {10, 1, 10, 35}, {34, 1, 10, 35},
             {35, 2, 35, 85}, {85, 3, 85, 135}, {140, 4, 135, 185}}) {
        while (Factory().GetIngotsLevel() < level)
            Factory().UpgradeTimer();
        EXPECT_EQ(Level().GetPlatina(), series);
        EXPECT_EQ(Factory().GetIngotsSerieCountMin(), first);
        EXPECT_EQ(Factory().GetIngotsSerieCountMax(), end);
        // The maximum is reported from level 35 on, yet upgrades, their price and the platina
        // rewards continue beyond it.
        EXPECT_EQ(Factory().IsIngotsUpgradMax(), level >= 35);
        EXPECT_EQ(Factory().GetTimerUpgradeCost(), 1000 * (level + 1));
    }
}

TEST_F(Factories, PrestigeComesAfterItsWaitWhichAnAdShortens)
{
    Factory().UpgradePrestige();
    Factory().BoostPrestigeTimer();
    EXPECT_THAT(TakeDiary(), Contains("Ad ingots_factory_prestige_reduce_time"));
    // Asking for the ad changes nothing yet. The 1800 seconds come off when the reward callback
    // runs, which leaves 240.
    EXPECT_NEAR(Factory().prestigeTimer->GetRestSeconds(), 2040, 0.01);
    onlookers->adReward();
    EXPECT_NEAR(Factory().prestigeTimer->GetRestSeconds(), 240, 0.01);

    Reopen([&] { platform.GetTime().Advance(241); });
    RewardedAds::current = nullptr;
    Factory().BoostPrestigeTimer();
    Step();
    EXPECT_EQ(Factory().GetPrestigeLevel(), 1) << "a boost without a wait does nothing";
    EXPECT_EQ(Factory().GetPrestigeUpgradeCost(), 2000);
    EXPECT_EQ(onlookers->Widget("Factory").amount, 2);
    Factory().CollectReward();
    EXPECT_EQ(Level().GetGold(), 2);

    Factory().UpgradePrestige();
    Factory().BoostPrestigeTimer();
    // With no ad provider set, the boost is granted at once. The second prestige waits 3840
    // seconds, 1800 more than the first.
    EXPECT_NEAR(Factory().prestigeTimer->GetRestSeconds(), 3840 - 1800, 0.01);
}

TEST_F(Factories, ACrashAfterAnAutosaveLosesNoUpgrade)
{
    Factory().UpgradeTimer();
    Tick(5);
    // Opens again without an orderly close, so what the autosave on the fifth tick stored is all
    // that can come back.
    Open();
    EXPECT_EQ(Factory().GetIngotsLevel(), 1);

    Factory().UpgradePrestige();
    Factory().prestigeTimer->ReduceTimer(9999);
    Step();
    Tick(5);
    Open();
    EXPECT_EQ(Factory().GetPrestigeLevel(), 1);
}

TEST_F(Factories, UnreadableTimersNeitherStallProductionNorGiveAPrestigeAway)
{
    Factory().UpgradePrestige();
    Reopen([&] {
        Stored()["0_level_ingots_timer_duration"] = "long";
        Stored()["0_level_prestige_timer_duration"] = "long";
    });
    // The ingots timer starts a fresh 10 seconds. The tolerance allows for the frames that opening
    // the level takes.
    EXPECT_NEAR(Factory().ingotsTimer->GetRestSeconds(), 10, 0.2);
    // An upgrade can be started again, so the broken wait was dropped without granting the level.
    Factory().UpgradePrestige();
    EXPECT_NEAR(Factory().prestigeTimer->GetRestSeconds(), 2040, 0.01);
}

TEST_F(Factories, NoStoredWaitIsLongerThanAFreshOne)
{
    Factory().UpgradePrestige();
    Reopen([&] {
        Stored()["0_level_ingots_timer_duration"] = 1e30;
        // A date some three thousand years ahead would mean an endless wait, so loading must hold
        // the rest to the full 2040 seconds.
        Stored()["0_level_prestige_timer_timerTag"] = DateTime::FromUnixSeconds(1e11).ToBinaryText();
    });
    EXPECT_NEAR(Factory().ingotsTimer->GetRestSeconds(), 10, 0.2);
    EXPECT_NEAR(Factory().prestigeTimer->GetRestSeconds(), 2040, 0.2);
}
