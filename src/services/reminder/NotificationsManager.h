#pragma once

#include "engine/scene/Component.h"
#include "services/reminder/ReminderPayload.h"

#include <queue>
#include <set>

struct Notification;

/// Keeps the daily reminder scheduled, and reports it, and each return through it, once analytics is ready.
/// One belongs to each level; a second destroys its own object.
class NotificationsManager : public Component {
public:
    static constexpr const char* ColdStartOpenType = "cold_start";
    static constexpr const char* ResumeOpenType = "resume";

    static inline Ref<NotificationsManager> instance;

    /// Schedules a fresh reminder, in the current language.
    void SetUp();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    struct PendingNotificationAnalytics {
        Notifications::ReminderPayload Payload;
        /// Empty for a reminder that was scheduled.
        std::string OpenType;

        bool IsOpen() const { return !OpenType.empty(); }
    };

    Routine StartUp();
    void QueryOpening(const std::string& openType, bool reschedule);
    bool QueueOpening(const Notification& responded, const std::string& openType);

    std::queue<PendingNotificationAnalytics> pendingAnalytics;
    std::set<std::string> processedNotificationInstances;
    bool hasStarted = false;
    bool notificationQueryInProgress = false;
};
