/*
 * Keeps one repeating notification scheduled and its id in the preferences; the presence of that
 * key is what counts as scheduled. Reschedule picks the fire time, builds the payload, cancels the
 * old reminder when forced, and then sends the new one and stores its id. Initialize sets up the
 * channel and icons that the notification names, so it comes first.
 */
#include "services/reminder/Reminder.h"

#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/services/NotificationCenter.h"

#include <fmt/format.h>

namespace Notifications {
namespace {

constexpr int FireHour = 19;
constexpr int RepeatSeconds = 24 * 3600;
constexpr const char* SmallIcon = "small_icon";
constexpr const char* LargeIcon = "large_icon";

NotificationCenter& Center()
{
    return *Platform::Current().notifications;
}

DateTime NextFireTime()
{
    const DateTime now = DateTime::Now();
    const DateTime today = now.At(FireHour);
    // At 18:30 this gives 19:00 today, at 19:05 it gives 19:00 tomorrow, and at exactly 19:00 it
    // still gives today.
    return today < now ? today.AddDays(1) : today;
}

/// Gives the id that it had.
int CancelScheduled()
{
    // Read before the key is deleted, since it is also the result.
    const int id = Prefs().GetInt(Reminder::PREF_NAME);
    Center().CancelScheduled(id);
    Prefs().DeleteKey(Reminder::PREF_NAME);
    return id;
}

void Schedule(const std::string& title, const std::string& text, const ReminderPayload& payload, DateTime fireTime)
{
    const Notification notification{.title = title,
        .text = text,
        .smallIcon = SmallIcon,
        .largeIcon = LargeIcon,
        .fireTime = fireTime.ToUnixSeconds(),
        .repeatSeconds = RepeatSeconds,
        .dismissWhenTapped = true,
        .intentData = payload.Serialize()};
    const int id = Center().Send(notification, Reminder::NOTIFICATION_CHANNEL);
    Prefs().SetInt(Reminder::PREF_NAME, id);
    // The id is all that lets the next start cancel this reminder: a crash must not take it.
    Log::Guard([] { Prefs().Flush(); });
    Log::Info(fmt::format("Scheduled new reminder with id = {} on {}", id, fireTime.ToString()));
}

} // namespace

void Reminder::Initialize()
{
    Center().Initialize(NOTIFICATION_CHANNEL);
    Center().RegisterChannel({NOTIFICATION_CHANNEL, "Default Channel", "The channel for general notifications"});
    for (const char* icon : {SmallIcon, LargeIcon})
        Center().RegisterIcon(icon, Resources::Locate("art/brand/icon.png"));
}

std::optional<ReminderPayload> Reminder::Reschedule(
    bool force, const std::string& title, const std::string& text, int notificationNumber)
{
    const DateTime fireTime = NextFireTime();
    // Made before anything is cancelled: Create throws for a number out of range, and the old
    // reminder then stays scheduled.
    const ReminderPayload payload = ReminderPayload::Create(notificationNumber, fireTime);
    if (force && Prefs().HasKey(PREF_NAME))
        Log::Info(fmt::format("Force cancelled reminder with id = {}", CancelScheduled()));
    // After a forced cancel the key is gone, so this is taken only when force is false.
    if (Prefs().HasKey(PREF_NAME)) {
        const int id = Prefs().GetInt(PREF_NAME);
        Center().CancelDisplayed(id);
        Log::Info(fmt::format("Cancelled displayed reminder with id = {}", id));
        return std::nullopt;
    }
    Schedule(title, text, payload, fireTime);
    return payload;
}

void Reminder::ClearPrevious()
{
    if (Prefs().HasKey(PREF_NAME))
        Log::Info(fmt::format("Cleared previous reminder id={}", CancelScheduled()));
    else
        Log::Info("No previous reminder found");
}

} // namespace Notifications
