/*
 * Keeps a schedule of notifications in a record file and shows them through the platform's
 * notifier. Send adds an entry, and Poll, which must be called regularly, finds what is due, shows
 * it if the game is in the background and moves the schedule on. One shown notification is
 * remembered at a time; when the player opens it, it becomes the response that QueryLastResponded
 * hands out.
 */
#include "platform/local/LocalNotifications.h"

#include "base/time/DateTime.h"
#include "platform/Display.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/Notifier.h"

#include <algorithm>

namespace {

using Entry = LocalNotifications::Entry;

/// Moves what is due on to its next time, however many were missed, and drops what does not repeat.
void Advance(std::vector<Entry>& entries, std::int64_t now)
{
    // The division counts the whole periods missed and the 1 steps past now: due at 100 and
    // repeating every 60, at 250 it gets 150 / 60 + 1 = 3 periods and moves to 280.
    for (Entry& entry : entries) {
        Notification& due = entry.notification;
        // These bounds keep the sum below twice `now`, so it cannot overflow. An entry outside
        // them is not moved, and the erase below drops it.
        if (due.fireTime <= now && due.fireTime > 0 && due.repeatSeconds > 0 && due.repeatSeconds < now)
            due.fireTime += ((now - due.fireTime) / due.repeatSeconds + 1) * due.repeatSeconds;
    }
    std::erase_if(entries, [now](const Entry& entry) { return entry.notification.fireTime <= now; });
}

} // namespace

LocalNotifications::LocalNotifications(LocalPlatform& platform)
    : LocalService(platform), schedule(*platform.files, File)
{
}

int LocalNotifications::Send(const Notification& notification, const std::string& channel)
{
    // Ids run from 1 to 1,000,000 and then start again at 1, so 0 is never given out.
    const Entry added{schedule->lastId % 1'000'000 + 1, channel.empty() ? defaultChannel : channel, notification};
    // Checked before the update, so a refused notification uses up no id and leaves the schedule
    // alone.
    if (!channels.contains(added.channel))
        throw std::invalid_argument("There is no notification channel '" + added.channel + "'.");
    schedule.Update([&](Schedule& changed) {
        changed.entries.push_back(added);
        changed.lastId = added.id;
    });
    return added.id;
}

void LocalNotifications::CancelScheduled(int id)
{
    schedule.Update([id](Schedule& changed) {
        std::erase_if(changed.entries, [id](const Entry& entry) { return entry.id == id; });
    });
}

void LocalNotifications::CancelDisplayed(int id)
{
    if (!displayed || displayed->id != id)
        return;
    displayed.reset();
    platform.notifier->Withdraw();
}

void LocalNotifications::QueryLastResponded(Callback<const std::optional<Notification>&> answer)
{
    Later([this, answer] {
        // The response is handed out once and then forgotten, but an empty callback leaves it for
        // the next query.
        if (answer)
            answer(std::exchange(responded, std::nullopt));
    });
}

void LocalNotifications::Poll(bool inBackground)
{
    if (platform.notifier->TakeOpened() && displayed)
        OpenDisplayed();
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    const auto due = std::ranges::find_if(
        schedule->entries, [now](const Entry& entry) { return entry.notification.fireTime <= now; });
    // Leaves early so that the schedule is not updated on every Poll.
    if (due == schedule->entries.end())
        return;
    // Must come before the update, which may move or erase the entry that `due` points to. Only
    // this first entry is shown, though the update moves on or drops all that are due.
    if (inBackground)
        Display(*due);
    schedule.Update([now](Schedule& changed) { Advance(changed.entries, now); });
}

void LocalNotifications::Display(const Entry& entry)
{
    // A copy, since the scheduled entry may be gone by the time the player opens it. It replaces
    // the one before, whose id CancelDisplayed then ignores.
    displayed = entry;
    platform.notifier->Show({entry.notification.title, entry.notification.text, icons[entry.notification.largeIcon]});
}

void LocalNotifications::OpenDisplayed()
{
    // Must come before the cancel, which empties `displayed`.
    Respond(displayed->notification);
    if (displayed->notification.dismissWhenTapped)
        CancelDisplayed(displayed->id);
    platform.display->BringToFront();
}
