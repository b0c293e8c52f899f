/*
 * Checks the daily reminder from its scheduling to the report of its opening, on the local
 * notification service and a simulated clock. A manager schedules a reminder shortly after it
 * starts, and the device shows it while the game is in the background. A return through it is
 * reported to analytics with the reminder's id and leads to the next one. Tests look at the
 * pending entries and the events file, both of which outlast a restart.
 */
#include "base/Exceptions.h"
#include "localization/StringExtension.h"
#include "platform/local/LocalNotifications.h"
#include "services/ServicesTest.h"
#include "services/reminder/NotificationsManager.h"
#include "services/reminder/Reminder.h"

namespace {

using Notifications::Reminder;
using Notifications::ReminderPayload;

constexpr int Day = 86'400;

class ReminderTest : public ServicesTest {
protected:
    void StartManager()
    {
        Make<NotificationsManager>();
        Wait(0.2);
    }

    const std::vector<LocalNotifications::Entry>& Scheduled() { return platform.GetNotifications().GetScheduled(); }
    std::vector<std::string> Ids(const char* event) { return SentValues(platform, event, "notification_instance_id"); }
    std::vector<std::string> OpenTypes() { return SentValues(platform, "notification_open", "open_type"); }
};

TEST_F(ReminderTest, FiresAtTheNextSevenInTheEveningLocalTime)
{
    // This is 10:00 UTC, which is 19:00 at an offset of nine hours.
    constexpr std::int64_t SevenInTokyo = 1'800'007'200;
    platform.GetTime().utcOffset = 9 * 3600;
    Reminder::Initialize();
    // Exactly seven still counts as today, and one second later means tomorrow. Six hours later it
    // is 01:00 on the next local date, whose own seven o'clock is again one day after the first.
    for (const auto& [fromSeven, days] : {std::pair{-60, 0}, {0, 0}, {1, 1}, {6 * 3600, 1}}) {
        platform.GetTime().unixTime = static_cast<double>(SevenInTokyo + fromSeven);
        EXPECT_EQ(Reminder::Reschedule(true, "title", "text", 1)->firstFireTimeUtc, SevenInTokyo + days * Day);
    }
    // A call with false returns nothing and leaves the reminder that is already pending.
    EXPECT_FALSE(Reminder::Reschedule(false, "other", "text", 1));
    EXPECT_EQ(Scheduled().at(0).notification.title, "title");
    Reminder::ClearPrevious();
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(ReminderTest, TheDeviceKeepsEachNotificationUntilItsIdIsCancelled)
{
    Reminder::Initialize();
    LocalNotifications& device = platform.GetNotifications();
    // Both have the same fire time and channel, so cancelling has to go by the id.
    const int first = device.Send({.title = "first", .fireTime = 1'900'000'000}, Reminder::NOTIFICATION_CHANNEL);
    const int second = device.Send({.title = "second", .fireTime = 1'900'000'000}, Reminder::NOTIFICATION_CHANNEL);
    ASSERT_THAT(Scheduled(), SizeIs(2));
    device.CancelScheduled(first);
    ASSERT_THAT(Scheduled(), SizeIs(1));
    EXPECT_EQ(Scheduled().at(0).id, second);
}

TEST_F(ReminderTest, OneStaysScheduledWhenTheGameIsKilledRightAfterSchedulingIt)
{
    for (int run = 0; run < 3; ++run) {
        StartManager();
        Restart();
        // If a run lost track of the reminder left by the one before, the second pass would find
        // two here.
        EXPECT_THAT(Scheduled(), SizeIs(1));
    }
    EXPECT_THAT(Ids("notification_scheduled"), SizeIs(3));
}

TEST_F(ReminderTest, IsShownOnlyInTheBackgroundAndOnceForAllMissedDays)
{
    StartManager();
    // A whole day holds one seven o'clock whatever the starting time, so the reminder falls due in
    // the foreground. The three days that follow hold three, yet one notification is shown.
    Step(Day);
    EXPECT_FALSE(platform.GetNotifier().shown);
    Away(3 * Day);
    const std::string number = Events("notification_scheduled").at(0)["notification_number"].dump();
    EXPECT_EQ(platform.GetNotifier().shown.value().title, Translate("notificationTitle_" + number));
    EXPECT_TRUE(std::filesystem::exists(platform.GetNotifier().shown->iconFile));
    platform.GetNotifier().Withdraw();
    Away(60);
    Wait(0.2);
    EXPECT_FALSE(platform.GetNotifier().shown);
    EXPECT_THAT(OpenTypes(), IsEmpty());
}

TEST_F(ReminderTest, AReturnThroughItIsReportedOnceAndSchedulesTheNext)
{
    StartManager();
    // This is a copy, because the return replaces the scheduled entry and the same answer is given
    // again later.
    const Notification first = Scheduled().at(0).notification;
    ReturnThroughNotification();
    EXPECT_FALSE(Application::Current().IsPaused());
    Wait(0.2);
    // Some devices give the same answer at every resume.
    platform.GetNotifications().Respond(first);
    Away(60);
    Wait(0.2);
    // A new manager in the same process must still know that the answer was handled, so that
    // knowledge cannot live in the component alone.
    NotificationsManager::instance->GetObject().DestroyImmediately();
    StartManager();
    EXPECT_THAT(OpenTypes(), ElementsAre("resume"));
    // The first start, the return and the second manager schedule one each. The repeated answer
    // adds none.
    ASSERT_THAT(Ids("notification_scheduled"), SizeIs(3));
    EXPECT_EQ(Ids("notification_open").at(0), Ids("notification_scheduled").at(0));
}

TEST_F(ReminderTest, AColdStartFromItWaitsForAnalytics)
{
    StartManager();
    // Launch, unlike Restart, starts no analytics, so the manager has to hold its report until
    // MyAnalytics is made below.
    Launch();
    MarkLaunchedFromNotification();
    StartManager();
    Make<MyAnalytics>();
    Wait(0.2);
    EXPECT_THAT(OpenTypes(), ElementsAre("cold_start"));
    EXPECT_THAT(Ids("notification_scheduled"), SizeIs(2));
}

TEST(ReminderPayloadTest, OnlyAValidDailyReminderIsRead)
{
    ReminderPayload read;
    // The number 24 is the highest accepted, as 25 is refused below. The fire time exceeds 32 bits
    // and has to survive in full.
    const ReminderPayload valid{"daily_reminder", 24, "id", 5'000'000'000};
    EXPECT_EQ(valid.Serialize(),
        R"({"notificationType":"daily_reminder","notificationNumber":24,"notificationInstanceId":"id",)"
        R"("firstFireTimeUtc":5000000000})");
    EXPECT_TRUE(ReminderPayload::TryDeserialize(valid.Serialize(), read));
    for (const std::string& data : std::vector<std::string>{"", "null", "[1", ReminderPayload{"x", 1, "id"}.Serialize(),
             ReminderPayload{"daily_reminder", 25, "id"}.Serialize(), ReminderPayload{"daily_reminder", 1}.Serialize()})
        EXPECT_FALSE(ReminderPayload::TryDeserialize(data, read)) << data;
    EXPECT_THROW(ReminderPayload::Create(0, {}), ArgumentOutOfRangeException);
}

} // namespace
