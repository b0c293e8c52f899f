/*
 * Reschedules the reminder at start and after each return through it, and queues what happened
 * until analytics is ready. Start asks for the notification that opened the game, waits for the
 * answer and only then calls SetUp; later focus changes ask again. Update empties the queue in
 * order.
 */
#include "services/reminder/NotificationsManager.h"

#include "base/Random.h"
#include "engine/scene/SingleInstance.h"
#include "localization/StringExtension.h"
#include "platform/Platform.h"
#include "platform/services/NotificationCenter.h"
#include "services/analytics/MyAnalytics.h"
#include "services/reminder/Reminder.h"

using Notifications::Reminder;
using Notifications::ReminderPayload;

void NotificationsManager::Awake()
{
    ClaimInstance(instance, *this);
    Reminder::Initialize();
}

void NotificationsManager::Start()
{
    hasStarted = true;
    StartRoutine(StartUp());
}

Routine NotificationsManager::StartUp()
{
    // No rescheduling from the answer, since SetUp follows below in any case.
    QueryOpening(ColdStartOpenType, false);
    while (notificationQueryInProgress)
        co_await NextFrame{};
    SetUp();
}

void NotificationsManager::SetUp()
{
    const int number = Random::Effects().Range(1, ReminderPayload::TextCount + 1);
    const std::string title = Translate("notificationTitle_" + std::to_string(number));
    const std::string text = Translate("notificationText_" + std::to_string(number));
    if (const std::optional<ReminderPayload> payload = Reminder::Reschedule(true, title, text, number))
        pendingAnalytics.push({*payload});
}

void NotificationsManager::Update()
{
    if (!MyAnalytics::Instance || !MyAnalytics::Instance->IsReady())
        return;
    for (; !pendingAnalytics.empty(); pendingAnalytics.pop()) {
        const PendingNotificationAnalytics& record = pendingAnalytics.front();
        if (record.IsOpen())
            MyAnalytics::Instance->NotificationOpened(&record.Payload, record.OpenType);
        else
            MyAnalytics::Instance->NotificationScheduled(&record.Payload);
    }
}

void NotificationsManager::OnApplicationPause(bool paused)
{
    OnApplicationFocus(!paused);
}

void NotificationsManager::OnApplicationFocus(bool focused)
{
    // Focus can arrive before Start; StartUp makes the cold start query itself.
    if (focused && hasStarted)
        QueryOpening(ResumeOpenType, true);
}

void NotificationsManager::QueryOpening(const std::string& openType, bool reschedule)
{
    // A pause and a focus change can both report the same return; the second query is dropped
    // while the first is open.
    if (std::exchange(notificationQueryInProgress, true))
        return;
    const auto answered = [this, openType, reschedule](const std::optional<Notification>& responded) {
        notificationQueryInProgress = false;
        if (responded && QueueOpening(*responded, openType) && reschedule)
            SetUp();
    };
    Platform::Current().notifications->QueryLastResponded({*this, answered});
}

bool NotificationsManager::QueueOpening(const Notification& responded, const std::string& openType)
{
    ReminderPayload payload;
    // The last response may be the same one on each query; insert gives false for an id already
    // seen, so an opening is reported once and does not reschedule again.
    if (!ReminderPayload::TryDeserialize(responded.intentData, payload) ||
        !processedNotificationInstances.insert(payload.notificationInstanceId).second)
        return false;
    pendingAnalytics.push({payload, openType});
    return true;
}
