/*
 * Builds the data that travels with a reminder as JSON and checks it when it comes back; Create
 * and TryDeserialize share HasText, so they accept the same numbers, 1 to 24.
 */
#include "services/reminder/ReminderPayload.h"

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "base/json/Json.h"

namespace Notifications {
namespace {

bool HasText(int notificationNumber)
{
    return notificationNumber >= 1 && notificationNumber <= ReminderPayload::TextCount;
}

} // namespace

ReminderPayload ReminderPayload::Create(int notificationNumber, DateTime firstFireTime)
{
    if (!HasText(notificationNumber))
        throw ArgumentOutOfRangeException("notificationNumber");
    return {DailyReminderType, notificationNumber, Guid::New(), firstFireTime.ToUnixSeconds()};
}

std::string ReminderPayload::Serialize() const
{
    return Json::ToJson(*this);
}

bool ReminderPayload::TryDeserialize(std::string_view data, ReminderPayload& payload)
{
    try {
        const auto read = Json::FromJson<ReminderPayload>(data);
        // Well-formed JSON is not enough: another type, the number 25 or an empty id is refused
        // before payload is written.
        if (read.notificationType != DailyReminderType || !HasText(read.notificationNumber) ||
            read.notificationInstanceId.empty())
            return false;
        payload = read;
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace Notifications
