/*
 * Checks what analytics writes out, by calling MyAnalytics and then reading the local events file
 * and user file back as JSON. The fixture has analytics running before a test body starts. Tests
 * force a named outcome to make a start or a send fail, and restart the application where a value
 * has to outlast a run. Events stay in the file across restarts until the service files are
 * erased, so a count can cover several runs.
 */
#include "services/ServicesTest.h"
#include "services/analytics/DevelopmentBuildMetadata.h"
#include "services/reminder/ReminderPayload.h"
#include "simulation/Logic.h"
#include "simulation/StoreScreenshotRuntimeMode.h"

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    // Looks the instance up at every call, because a restart replaces it and a reference kept
    // across one would dangle.
    static MyAnalytics& Analytics() { return *MyAnalytics::Instance; }

    SentProperties User() { return SentProperties::parse(Files().Read(LocalAnalytics::UserFile).value()); }

    /// Starts as a new player would.
    void Reinstall()
    {
        // The application ends before its data is erased, so that a running instance cannot write
        // old values back.
        Kill();
        Prefs().DeleteAll();
        Prefs().Flush();
        platform.EraseServiceFiles();
        Restart();
    }
};

TEST_F(AnalyticsTest, TheFirstLaunchLastsUntilItsEventIsAccepted)
{
    // This is 18:07:42 UTC on 5 March 2025, or 19:07:42 with the offset of one hour. It is day 64
    // of the year (31 + 28 + 5) with nine whole weeks before it, which agrees with the cohort
    // values below.
    platform.GetTime().unixTime = 1'741'198'062;
    platform.GetTime().utcOffset = 3600;
    // The first run fails to send, the second succeeds and the third must not send again. The
    // outcome returns to ok after the first run has started, so the one event found below comes
    // from the second.
    Force("analytics", "send_failed");
    Reinstall();
    Force("analytics", "ok");
    for (int day = 0; day < 2; ++day) {
        platform.GetTime().unixTime += 86'400;
        Restart();
    }
    EXPECT_THAT(Events("Launch first time"), ElementsAre(SentProperties::object()));
    EXPECT_EQ(User()["cohort_day"], 64);
    EXPECT_EQ(User()["cohort_week"], 9);
    EXPECT_EQ(User()["cohort_month"], 3);

    Analytics().UserStatus();
    const SentProperties common = Events("af_user_status").at(0);
    // Three starts since the reinstall make session 3. The registration date stays that of the
    // first start, although its event failed, and the event date is two days later.
    EXPECT_EQ(common["session_id"], 3);
    EXPECT_EQ(common["reg_date_time"], "05.03.2025 19:07:42");
    EXPECT_EQ(common["event_date_time"], "07.03.2025 19:07:42");
    // This test makes no Logic, so no gameplay values follow the locale and it ends the event.
    EXPECT_EQ(common.back(), "English");
}

TEST_F(AnalyticsTest, PlayTimeCountsFramesAcrossRunsEvenAfterWeeks)
{
    // At two million a float moves in steps of 0.125, so adding a frame of a sixtieth of a second
    // would change nothing. The total has to be kept as a double.
    platform.GetStorage().values["playtime"] = 2e6;
    Restart();
    Wait(7);
    Away(1000);
    Restart();
    Wait(2);
    Close();
    // The seven and two seconds of play are counted, the 1,000 seconds away are not.
    EXPECT_NEAR(std::get<double>(platform.GetStorage().values["playtime"]), 2e6 + 9, 0.3);
}

TEST_F(AnalyticsTest, EventsCarryTheCommonPropertiesAndThenTheirOwn)
{
    auto& logic = Make<Logic>();
    logic.levelNumber = 2;
    logic.walletData.emplace();
    logic.AddMoney(0.1f);
    logic.AddGold(3);
    logic.AddPlatina(4);
    const Notifications::ReminderPayload reminder{"daily_reminder", 7, "id", 5'000'000'000};
    MyAnalytics& send = Analytics();
    send.LevelOpen(1);
    send.AreaUnlocked(2);
    send.HoldingChanged("created", 4, 2);
    send.Quest("task", "finished", "Buy", "gold", 2.5f);
    send.Quest("tutorial", "tutorial_step_complete", "3", "", std::nullopt);
    // Of these three calls just the last gives an event: the first changes nothing and the second
    // has no previous language.
    send.LanguageChanged("English", "English");
    send.LanguageChanged("", "German");
    send.LanguageChanged("English", "German");
    send.UIClick("settings_screen");
    send.UIClick("company_event_screen", "Crumb & \"Co\"");
    send.DailyBonusClaimed("gold", 5, 2);
    send.CompanyUpgrade(1, "parameter", "hr", 3, true);
    send.CompanySharesIssued(1, 2);
    send.StartupItemPurchased("apiary", 3, false);
    send.NotificationOpened(nullptr, "resume");
    send.NotificationOpened(&reminder, "resume");
    send.RatingDescision("skip", 0);
    send.RatingDescision("good", 5);
    send.OfferView("offer");

    const std::pair<const char*, const char*> catalogue[] = {
        {"Level open", R"([{"number":"1"}])"},
        {"area_unlocked", R"([{"area_id":2}])"},
        {"holding_changed", R"([{"action":"created","company_id":4,"company_count":2}])"},
        {"quest", R"([{"type":"task","status":"finished","id":"Buy","reward_type":"gold","reward_amount":2.5},
            {"type":"tutorial","status":"tutorial_step_complete","id":"3"}])"},
        {"language_changed", R"([{"previous_locale":"English","new_locale":"German"}])"},
        {"ui_click", R"([{"status":"settings_screen"},{"status":"company_event_screen","company":"Crumb & \"Co\""}])"},
        {"daily_bonus_claimed", R"([{"reward_type":"gold","reward_amount":5.0,"reward_multiplier":2}])"},
        {"company_upgrade", R"([{"company_id":1,"upgrade_type":"parameter","upgrade_id":"hr","level":3,"free":true}])"},
        {"company_shares_issued", R"([{"company_id":1,"issue_count":2}])"},
        {"startup_item_purchased", R"([{"startup_id":"apiary","item_count":3,"free":false}])"},
        {"notification_open", R"([{"notification_type":"daily_reminder","notification_number":7,
            "notification_instance_id":"id","first_fire_time_utc":5000000000,"open_type":"resume"}])"},
        {"appear_rating_decision", R"([{"status":"skip"},{"status":"good","rating":5}])"},
        {"offer_view", R"([{"id":"offer"}])"},
    };
    // The money was added as the float 0.1f and has to come out as 0.1, without the extra digits
    // that widening it to a double would show.
    const std::string gameplay = R"("currency ingots":3,"currency certificates":4,"currency money":0.1,"area":2,)";
    for (const auto& [name, expected] : catalogue) {
        SentProperties own = SentProperties::array();
        for (const SentProperties& event : Events(name)) {
            const std::string text = event.dump();
            // This has to stop the test on failure, since the next step cuts the text at the
            // position where the gameplay part is found.
            ASSERT_THAT(text, testing::HasSubstr(R"("game_locale":"English",)" + gameplay));
            // Drops the common part and makes an object of the rest: "number":"1"} becomes
            // {"number":"1"}.
            own.push_back(SentProperties::parse("{" + text.substr(text.find(gameplay) + gameplay.size())));
        }
        // Compares texts, in which 5.0 and 5 differ. Parsing the expected text first removes its
        // line breaks.
        EXPECT_EQ(own.dump(), SentProperties::parse(expected).dump());
    }
    // The language change reaches the user record, while events sent after it still carry English,
    // as the loop has checked.
    EXPECT_EQ(User()["game_locale"], "German");
}

TEST_F(AnalyticsTest, LongTracesAreCutBetweenCharacters)
{
    // Lengths count UTF-16 units, so é adds one and the emoji two. With é the trace has 1024 units
    // and stays whole. With the emoji it has 1025 and is sent as a head and a tail of up to 1024
    // units. Where a cut would split the emoji, that part goes without it and has 1023.
    const std::string start(1023, 'a');
    Analytics().LogANR(start + "é");
    Analytics().LogANR(start + "😀");
    Analytics().LogANR("😀" + start);
    const auto cut = [](const std::string& head, const std::string& tail) {
        return SentProperties{{"stacktrace", head}, {"stacktraceLength", 1025}, {"stacktraceTail", tail}};
    };
    EXPECT_THAT(Events("ANR"),
        ElementsAre(SentProperties{{"stacktrace", start + "é"}, {"stacktraceLength", 1024}},
            cut(start, start.substr(1) + "😀"), cut("😀" + start.substr(1), start)));
}

TEST_F(AnalyticsTest, ErrorsAndExceptionsAreForwardedUnlessHarmless)
{
    Log::Warning("only a warning");
    Log::Error("[EGL] Unable to acquire context: EGL_BAD_MATCH: details");
    Log::Error("broken \xFF");
    Log::Guard([] { throw std::runtime_error("thrown"); });
    log.clear();
    const std::vector<SentProperties> errors = Events("Error");
    ASSERT_THAT(errors, SizeIs(2));
    // The byte FF is not valid UTF-8, so it arrives as the replacement character.
    EXPECT_EQ(errors[0], SentProperties({{"Error", "broken \uFFFD"}, {"StackTrace:", ""}, {"stackTraceLength", 0}}));
    EXPECT_EQ(errors[1]["Exception"], "std::runtime_error: thrown");
    EXPECT_THAT(errors[1].value("StackTrace:", ""), testing::HasSubstr("ErrorsAndExceptionsAreForwarded"));
}

TEST_F(AnalyticsTest, IsSilentInScreenshotModeAndAfterAFailedStart)
{
    StoreScreenshotRuntimeMode::SetActive(true);
    Analytics().RatingShow();
    Force("analytics", "start_failed");
    Restart();
    Analytics().RatingShow();
    EXPECT_FALSE(Analytics().IsReady());
    EXPECT_THAT(Events("appear_rating"), IsEmpty());
    // The failed start and the two silent calls log one warning between them.
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
}

TEST_F(AnalyticsTest, AFullDiskLosesEventsAndNothingElse)
{
    platform.GetStorage().failing = true;
    Files().failing = true;
    Restart();
    // The language could not be saved either.
    TakeLog(LogLevel::Exception);
    // An event that cannot be written is dropped, not queued, so it does not turn up once the disk
    // works again.
    Analytics().OfferView("lost");
    Files().failing = false;
    Analytics().OfferView("kept");
    EXPECT_THAT(SentValues(platform, "offer_view", "id"), ElementsAre("kept"));
}

TEST_F(AnalyticsTest, TheEventsFileIsRotated)
{
    const std::string page(100'000, 'x');
    for (int count = 0; count < 100; ++count)
        Analytics().OfferView(page);
    EXPECT_LT(Files().GetSize(LocalAnalytics::EventsFile), LocalAnalytics::MaxEventsFileSize);
    // The switch to a new file may miss the limit by about one event: 100,000 bytes of id and up
    // to 1,000 for the other properties.
    EXPECT_NEAR(Files().GetSize(LocalAnalytics::OlderEventsFile), LocalAnalytics::MaxEventsFileSize, 101'000);
}

TEST_F(AnalyticsTest, ASecondCopyLeavesTheFirstAlone)
{
    const Ref<MyAnalytics> second = Make<MyAnalytics>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(Analytics().IsReady());
    // The second copy is gone after a frame and must not have counted a session of its own.
    EXPECT_EQ(Prefs().GetInt("sessionID"), 1);
}

TEST(BuildMetadata, OnlyADevelopmentBuildOutsideTheEditorShowsItsOwnVersion)
{
    using namespace DevelopmentBuildMetadata;
    // The columns are debug, editor, development version, reported version and shown version. The
    // editor wins over a development version, and an empty one is reported as unknown but leaves
    // 1.0 on display.
    const std::tuple<bool, bool, const char*, const char*, const char*> cases[] = {{true, true, "dev", "editor", "1.0"},
        {true, false, "dev", "dev", "dev"}, {true, false, "", "unknown", "1.0"},
        {false, false, "dev", "release", "1.0"}};
    for (const auto& [debug, editor, development, reported, shown] : cases) {
        EXPECT_EQ(ResolveAnalyticsVersion(debug, editor, development), reported);
        EXPECT_EQ(ResolveDisplayVersion(debug, editor, "1.0", development), shown);
    }
}

} // namespace
