#pragma once

#include "base/Event.h"

#include <cstdint>
#include <optional>
#include <string>

struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = DefaultImportance;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// In seconds since 1970 UTC.
    std::int64_t fireTime = 0;
    /// 0 for one that fires once.
    std::int64_t repeatSeconds = 0;
    bool dismissWhenTapped = false;
    /// Comes back to the game when the player opens the notification.
    std::string intentData;
};

/// The device's local notifications. The schedule outlasts the game.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void Initialize(const std::string& defaultChannel) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Names a picture, for devices that do not pack icons with the application.
    virtual void RegisterIcon(const std::string& name, const std::string& file) = 0;

    /// Schedules the notification and gives its id. An empty channel is the default one.
    virtual int Send(const Notification& notification, const std::string& channel) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;

    /// Answers later with the notification that the player last opened, if any.
    virtual void QueryLastResponded(Callback<const std::optional<Notification>&> answer) = 0;
};
