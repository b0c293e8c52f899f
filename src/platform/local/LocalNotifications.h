#pragma once

#include "platform/local/LocalService.h"
#include "platform/local/RecordFile.h"
#include "platform/services/NotificationCenter.h"

#include <map>

/// A schedule kept in a file. What falls due is shown only while the game runs in the background.
/// As on a phone, each notification stays scheduled by its id until that id is cancelled.
class LocalNotifications : public NotificationCenter, LocalService {
public:
    static constexpr const char* File = "notifications.json";

    struct Entry {
        int id = 0;
        std::string channel;
        Notification notification;

        template <class Visitor>
        void Fields(Visitor& visit)
        {
            visit("id", id);
            visit("channel", channel);
            visit("title", notification.title);
            visit("text", notification.text);
            visit("smallIcon", notification.smallIcon);
            visit("largeIcon", notification.largeIcon);
            visit("fireTime", notification.fireTime);
            visit("repeatSeconds", notification.repeatSeconds);
            visit("dismissWhenTapped", notification.dismissWhenTapped);
            visit("intentData", notification.intentData);
        }
    };

    explicit LocalNotifications(LocalPlatform& platform);

    void Initialize(const std::string& channel) override { defaultChannel = channel; }
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    void RegisterIcon(const std::string& name, const std::string& file) override { icons[name] = file; }
    int Send(const Notification& notification, const std::string& channel) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    /// Each opening is answered once.
    void QueryLastResponded(Callback<const std::optional<Notification>&> answer) override;

    const std::vector<Entry>& GetScheduled() const { return schedule->entries; }

    /// Takes it that the player opened this notification.
    void Respond(const Notification& notification) { responded = notification; }

    /// Fires what is due, and brings the game forward when the player opens it.
    void Poll(bool inBackground);

private:
    struct Schedule {
        int lastId = 0;
        std::vector<Entry> entries;

        template <class Visitor>
        void Fields(Visitor& visit)
        {
            visit("lastId", lastId);
            visit("entries", entries);
        }
    };

    void Display(const Entry& entry);
    void OpenDisplayed();

    RecordFile<Schedule> schedule;
    std::string defaultChannel;
    std::map<std::string, NotificationChannel> channels;
    std::map<std::string, std::string> icons;
    std::optional<Entry> displayed;
    std::optional<Notification> responded;
};
