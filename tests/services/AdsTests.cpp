/*
 * Follows rewarded ads from the start of the SDK through consent and showing to the reward. The
 * fixture's manager is driven through its public calls while the simulated platform is told which
 * outcome to produce, and the results are read from the events sent, the toasts, the log and the
 * stored attempt. Nearly all of this takes time, so the waits belong to the checks: an ad can be
 * shown once the start has finished, and an attempt is recorded until it has ended.
 */
#include "base/time/Clock.h"
#include "platform/local/LocalConsent.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAdAttemptStore.h"
#include "simulation/sound/AudioManager.h"

namespace {

using enum AdsInitializationState;
using Texts = std::vector<std::string>;

class AdsTest : public ServicesTest {
protected:
    AdsTest() { Make<AdsManager>(); }

    // Reads the instance on each call, so after a restart it yields the new manager and not the
    // one that is gone.
    static AdsManager& Ads() { return *AdsManager::instance; }

    // A request is deferred until a level is ready, so the level is announced first. The short
    // wait lets the start finish when nothing holds it up.
    void StartSdk()
    {
        Ads().HandleLevelReady(false);
        Ads().RequestInitialization("test");
        Wait(0.2);
    }

    // The step after creation gives the new manager the chance to deal with an attempt left in
    // storage.
    void RestartAds()
    {
        Restart();
        Make<AdsManager>();
        Step();
    }

    void Show()
    {
        // The fixture is named as the owner of the callback. A reward whose owner has gone is not
        // paid.
        Ads().ShowRewardedAd("task", {*this, [this] { ++rewards; }});
    }
    Texts Triggers() { return SentValues(platform, "ads_initialization", "trigger"); }
    Texts Statuses() { return SentValues(platform, "rewarded_ad", "status"); }
    // Looks into the storage itself, so it does not depend on what the manager believes.
    bool HasStoredAttempt() { return platform.GetStorage().values.contains(RewardedAdAttemptStore::PrefsKey); }

    int rewards = 0;
};

TEST_F(AdsTest, StartsTwoSecondsAfterTheLevelOnlyPastTheTutorialsGate)
{
    // Step 15 is still behind the gate and 16 is the first to pass.
    Prefs().SetInt(TutorialGates::StepKey, 15);
    Ads().HandleLevelReady(false);
    EXPECT_EQ(Ads().InitializationState(), NotStarted);

    Prefs().SetInt(TutorialGates::StepKey, 16);
    Ads().HandleLevelReady(false);
    // The state is still Scheduled after 1.9 seconds and the start follows by 2.2. The later
    // announcement and the further wait must not add a second trigger.
    Wait(1.9);
    EXPECT_EQ(Ads().InitializationState(), Scheduled);
    Wait(0.3);
    Ads().HandleLevelReady(true);
    Wait(3);
    EXPECT_THAT(Triggers(), ElementsAre("session_started_after_tutorial_gate"));
}

TEST_F(AdsTest, ARequestOvertakesTheScheduleAndAFailedStartStillCounts)
{
    Force("ads_start", "error");
    // The legacy key opens the gate as well, so a start is scheduled for the request to overtake.
    Prefs().SetInt(TutorialGates::LegacyKey, 1);
    Ads().HandleLevelReady(true);
    // A blank reason is reported as unknown.
    Ads().RequestInitialization(" ");
    EXPECT_EQ(Ads().InitializationState(), Initializing);
    // Outlasts the two-second schedule, so a start that had not been cancelled would show up as a
    // second trigger.
    Wait(3);
    EXPECT_EQ(Ads().InitializationState(), Initialized);
    EXPECT_THAT(Triggers(), ElementsAre("unknown:sdk_reported_errors"));
    EXPECT_EQ(Events("ads_initialization").at(0)["error_count"], 1);
}

TEST_F(AdsTest, ADeferredStartWaitsForLevelAndNetworkAndKeepsItsFirstReason)
{
    // No level is ready yet, so this request waits. Its reason must survive the later one.
    Ads().RequestInitialization("first");
    Wait(6);
    platform.GetHost().online = false;
    Ads().HandleLevelReady(false);
    Ads().RequestInitialization("second");
    Wait(6);
    platform.GetHost().online = true;
    // The network is looked at from time to time and not at the moment it returns: the start comes
    // between 3.5 and 4.5 seconds afterwards.
    Wait(3.5);
    EXPECT_EQ(Ads().InitializationState(), NotStarted);
    Wait(1);
    EXPECT_THAT(Triggers(), ElementsAre("first"));
}

TEST_F(AdsTest, AStartAskedForWithoutFocusFollowsWhenFocusReturns)
{
    platform.GetDisplay().Send({DeviceEvent::Type::FocusLost});
    Step();
    StartSdk();
    Wait(11);
    EXPECT_EQ(Ads().InitializationState(), NotStarted);
    platform.GetDisplay().Send({DeviceEvent::Type::FocusGained});
    Step();
    // One step may be enough to finish the start, so the check uses the order of the states and
    // accepts Initialized too.
    EXPECT_GE(Ads().InitializationState(), Initializing);
}

TEST_F(AdsTest, ATrackingRequestKeepsTheScheduleAndComesBeforeTheSdk)
{
    // Reports that tracking is undecided and keeps the callback, so the test decides when the
    // answer arrives.
    struct AskingAds : AdsManager {
        Callback<const std::string&> completion;
        std::string GetTrackingAuthorizationStatus() const override { return "not_determined"; }
        void RequestTrackingAuthorization(const Callback<const std::string&>& done) override { completion = done; }
    };
    Restart();
    auto& ads = Make<AskingAds>();
    Prefs().SetInt(TutorialGates::LegacyKey, 1);
    ads.HandleLevelReady(true);
    // Unlike in the test of an overtaken schedule, this request must leave the schedule in place,
    // because tracking has yet to be asked for.
    StartSdk();
    EXPECT_EQ(ads.InitializationState(), Scheduled);
    Wait(5);
    // The schedule has run out, but the SDK waits for the answer. A refusal lets it continue just
    // as well.
    EXPECT_EQ(ads.InitializationState(), Initializing);
    ads.completion("denied");
    Step();
    EXPECT_EQ(ads.InitializationState(), Initialized);
}

TEST_F(AdsTest, ConsentIsAskedOnceRememberedAndCanBeChanged)
{
    auto& sheets = Make<FakeSheets>();
    // Nothing is known about consent before the start, so there are no options to show.
    EXPECT_FALSE(Ads().ShowPrivacyOptions());
    StartSdk();
    sheets.answer(true);
    Step();

    RestartAds();
    // The restart needs new sheets. Their count of 0 shows that the answer came from storage and
    // not from a second form.
    auto& laterSheets = Make<FakeSheets>();
    std::vector<bool> availability;
    Ads().PrivacyOptionsAvailabilityChanged.Add(*this, [&](bool required) { availability.push_back(required); });
    StartSdk();
    EXPECT_EQ(laterSheets.shown, 0);
    EXPECT_THAT(availability, ElementsAre(true));
    EXPECT_EQ(platform.GetConsent().GetAnswer(), true);
    ASSERT_TRUE(Ads().ShowPrivacyOptions());
    laterSheets.answer(false);
    EXPECT_EQ(platform.GetConsent().GetAnswer(), false);
}

TEST_F(AdsTest, AConsentFormThatWentUnansweredIsShownAgain)
{
    auto& sheets = Make<FakeSheets>();
    StartSdk();
    // Takes the form away without an answer, so no choice may be remembered.
    sheets.GetObject().Destroy();
    Wait(0.2);
    auto& laterSheets = Make<FakeSheets>();
    Ads().RefreshPrivacyOptionsStatus();
    Step();
    EXPECT_EQ(laterSheets.shown, 1);
}

TEST_F(AdsTest, PassingConsentErrorsAreRetriedThreeTimesEverMoreSlowly)
{
    // The delays are 5, 10 and 15 seconds, which puts the attempts at 0, 5, 15 and 30. An internal
    // error is not retried.
    for (const auto& [condition, error, expected] : std::vector<std::tuple<const char*, const char*, std::vector<int>>>{
             {"consent_update", "server_error", {0, 5, 15, 30}}, {"consent_update", "internal_error", {0}},
             {"consent", "form_caching_failed", {0, 5, 15, 30}}}) {
        RestartAds();
        // Clears the failure forced by the row before. It must precede the next line, which may
        // set the same condition.
        Force("consent_update", "ok");
        Force(condition, error);
        std::vector<int> seconds;
        const auto note = [&](auto) { seconds.push_back(static_cast<int>(Clock::RealTime())); };
        // A failed update and a failed form arrive through different events, so the same listener
        // notes both.
        platform.consent->ConsentInfoUpdateFailed.Add(*this, note);
        platform.consent->ConsentFormDismissed.Add(*this, note);
        StartSdk();
        // Leaves 90 seconds after the last expected attempt, in which a fourth retry would be
        // noticed.
        Wait(120);
        EXPECT_EQ(seconds, expected) << error;
    }
}

TEST_F(AdsTest, EveryOutcomeEndsTheAttemptAndPaysOnlyForAWatchedVideo)
{
    struct Case {
        const char* outcome;
        int rewards;
        bool warns;
        const char* steps;
    };
    // The steps are the statuses that follow the request. The reward hangs on closed_finished,
    // which can come without a finished callback, and a failure reported before the video appears
    // does not spoil it. The warning is expected where the show was not accepted at all.
    const Case cases[] = {
        {"complete", 1, false, "show_accepted shown finished_callback closed_finished reward_granted"},
        {"click", 1, false, "show_accepted shown clicked finished_callback closed_finished reward_granted"},
        {"close_only", 1, false, "show_accepted shown closed_finished reward_granted"},
        {"contradict", 1, false, "show_accepted shown finished_callback closed_finished reward_granted"},
        {"recover", 1, false,
            "show_accepted show_failed_callback shown finished_callback closed_finished reward_granted"},
        {"close_early", 0, false, "show_accepted shown closed_unfinished"},
        {"show_failed", 0, false, "show_accepted show_failed_callback show_failed:show_failed_callback"},
        {"timeout", 0, false, "show_accepted show_failed:show_timeout"},
        {"expired", 0, false, "show_accepted show_failed:expired"},
        {"refuse", 0, true, "show_failed:show_returned_false"},
        {"no_fill", 0, true, "show_failed:not_loaded"},
        {"placement_unavailable", 0, true, "show_failed:placement_unavailable"},
    };
    StartSdk();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.outcome);
        Force("ads", expected.outcome);
        Step();
        // Comes after the step, so events sent while the forced outcome takes effect do not mix
        // with those of the show.
        ForgetEvents();
        Show();
        // Must be longer than the show timeout, or the timeout row would be read before its
        // attempt has ended.
        Wait(16);
        EXPECT_EQ(fmt::format("{}", fmt::join(Statuses(), " ")), std::string("requested ") + expected.steps);
        EXPECT_EQ(std::exchange(rewards, 0), expected.rewards);
        // The flag serves as the length of the vector, so one toast is expected or none.
        EXPECT_EQ(TakeToasts(), std::vector(expected.warns, WarningType::Ads_not_ready));
        EXPECT_FALSE(HasStoredAttempt());
        // Ends the forced outcome, after which the manager must have an ad ready again.
        Force("ads", "ask");
        Step();
        EXPECT_TRUE(Ads().IsRewardedReady("task"));
    }
}

TEST_F(AdsTest, TheSheetPaysOnceAtTheEndAndTheGameIsSilentUntilItCloses)
{
    Force("consent", "not_required");
    Restart();
    auto& sheets = Make<FakeSheets>();
    {
        // The music is set while the wiring lasts, so the audio manager does not begin with an
        // empty list.
        const Wiring wiring;
        Make<AudioManager>().music = {AudioClip::Load("music/morning_stroll", AudioKind::Music)};
        Make<AdsManager>();
    }
    StartSdk();
    const auto isMuted = [&] { return platform.GetAudio().GetPlaybacks().at(0).muted; };
    Show();
    Wait(20);
    // Closing comes before finishing here, so the late finish must not pay.
    sheets.closeVideo();
    sheets.finishVideo();
    Wait(0.2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(isMuted());

    Show();
    // The second finish must not pay again, and each request made while the video is open is
    // refused without a toast.
    for (int repeat = 0; repeat < 2; ++repeat) {
        sheets.finishVideo();
        Show();
        Wait(1);
    }
    Away(1);
    // The reward is already paid while the video is still open, but the music stays muted until it
    // closes.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(isMuted());
    sheets.closeVideo();
    Wait(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(isMuted());
    EXPECT_THAT(Statuses(), Contains("show_failed:rewarded_ad_in_progress").Times(2));
    EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(AdsTest, RequestsThatCannotBeShownAreRefusedAndTheBypassPaysAtOnce)
{
    Show();
    Ads().ShowRewardedAd("", {*this, [] {}});
    Ads().ShowRewardedAd("task", nullptr);
    Ads().disable = true;
    Show();
    // The bypass pays on the next step and not inside the call.
    EXPECT_EQ(rewards, 0);
    Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(Statuses(),
        ElementsAre("requested", "show_failed:sdk_not_initialized", "requested", "show_failed:invalid_placement",
            "requested", "show_failed:missing_reward_callback", "requested", "bypassed"));
    EXPECT_THAT(TakeToasts(), SizeIs(2));
}

TEST_F(AdsTest, ARewardThatThrowsOrLosesItsOwnerStillEndsTheAttempt)
{
    StartSdk();
    // The exception is logged and must not escape, or the attempt would never end.
    Ads().ShowRewardedAd("task", {*this, [] { throw std::runtime_error("broken"); }});
    Wait(1);
    EXPECT_THAT(TakeLog(LogLevel::Exception), SizeIs(1));

    GameObject& owner = Root().AddChild("Popup");
    Ads().ShowRewardedAd("task", {owner, [this] { ++rewards; }});
    // The owner goes after the request but before the reward. This case and the one that throws
    // are reported with the same status.
    owner.Destroy();
    Wait(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(Statuses(), Contains("show_failed:missing_reward_callback").Times(2));
    EXPECT_TRUE(Ads().IsRewardedReady("task"));
}

TEST_F(AdsTest, AFullDiskDoesNotCostTheReward)
{
    StartSdk();
    // Storage fails from here on, after the start, so the attempt can neither be recorded nor
    // cleaned up.
    platform.GetStorage().failing = true;
    Files().failing = true;
    Show();
    Wait(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Ads().IsRewardedReady("task"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains("Rewarded pending cleanup failed: The storage is failing"));
}

TEST_F(AdsTest, AnAttemptCutOffByACrashIsReportedOnceWithinADay)
{
    Force("ads", "endless");
    // The clock moves on by 23 hours, back by 5 and on by 25. The first two give one report each;
    // after more than a day the record is dropped without one.
    for (const auto& [hoursOff, reports] : {std::pair{23, 1u}, {-5, 1u}, {25, 0u}}) {
        StartSdk();
        Show();
        Wait(1);
        // Copied before the events are forgotten, as its id is compared with the report.
        const SentProperties shown = Events("rewarded_ad").back();
        ForgetEvents();
        platform.GetTime().unixTime += hoursOff * 3600;
        RestartAds();
        // The second restart would repeat the report if the first had left the record in place.
        RestartAds();
        EXPECT_FALSE(HasStoredAttempt());
        ASSERT_THAT(Statuses(), Texts(reports, "interrupted_by_restart"));
        for (const SentProperties& report : Events("rewarded_ad")) {
            EXPECT_EQ(report["attempt_id"], shown["attempt_id"]);
            EXPECT_EQ(report["last_state"], "shown");
            // 23 hours are 82,800 seconds. A clock that was set back yields 0 and no negative
            // time.
            EXPECT_NEAR(report["elapsed_sec"].get<double>(), std::max(hoursOff * 3600, 0), 2);
        }
    }
}

TEST_F(AdsTest, ADamagedAttemptRecordIsDeletedSilently)
{
    // The first text is broken JSON. The second is well formed and its start time even fits a
    // signed 64-bit integer, so parsing alone does not reject it.
    for (const char* text : {"{", R"({"attemptId":"a","placement":"task","startedAtUtcTicks":9000000000000000000,
             "lastState":"Shown","appVersion":"1"})"}) {
        platform.GetStorage().values[RewardedAdAttemptStore::PrefsKey] = text;
        RestartAds();
        EXPECT_FALSE(HasStoredAttempt());
        EXPECT_THAT(Statuses(), IsEmpty());
    }
}

} // namespace
