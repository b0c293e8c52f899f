#pragma once

#include "base/time/DateTime.h"

namespace Notifications {

/// What a reminder carries, so that the game recognises it when the player opens it.
struct ReminderPayload {
    static constexpr const char* DailyReminderType = "daily_reminder";
    static constexpr int TextCount = 24;

    std::string notificationType;
    /// Which of the texts was used, from 1.
    int notificationNumber = 0;
    std::string notificationInstanceId;
    /// In seconds since 1970 UTC.
    std::int64_t firstFireTimeUtc = 0;

    /// With a new instance id. Throws ArgumentOutOfRangeException for a number that has no text.
    static ReminderPayload Create(int notificationNumber, DateTime firstFireTime);

    std::string Serialize() const;
    /// False, leaving `payload` alone, for anything but a valid daily reminder.
    static bool TryDeserialize(std::string_view data, ReminderPayload& payload);

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("notificationType", notificationType);
        visit("notificationNumber", notificationNumber);
        visit("notificationInstanceId", notificationInstanceId);
        visit("firstFireTimeUtc", firstFireTimeUtc);
    }
};

} // namespace Notifications
