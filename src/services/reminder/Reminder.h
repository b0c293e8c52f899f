#pragma once

#include "services/reminder/ReminderPayload.h"

namespace Notifications {

/// The game's one notification: every day at 19:00 local time.
struct Reminder {
    static constexpr const char* PREF_NAME = "ReminderNotificationID";
    static constexpr const char* NOTIFICATION_CHANNEL = "default";

    static void Initialize();

    /// With `force`, replaces the scheduled reminder. Without, one that is scheduled stays, is only taken off the
    /// screen, and nothing is given.
    static std::optional<ReminderPayload> Reschedule(
        bool force, const std::string& title, const std::string& text, int notificationNumber);

    static void ClearPrevious();
};

} // namespace Notifications
