#pragma once

#include "platform/local/LocalService.h"
#include "platform/services/AnalyticsSdk.h"

/// Analytics that stay on the player's machine: one line of JSON for each event, and a file of user properties.
/// The API key is neither needed nor kept.
class LocalAnalytics : public AnalyticsSdk, LocalService {
public:
    static constexpr const char* EventsFile = "analytics.jsonl";
    /// The events before the last rotation.
    static constexpr const char* OlderEventsFile = "analytics.1.jsonl";
    static constexpr const char* UserFile = "analytics-user.json";
    static constexpr std::size_t MaxEventsFileSize = 4 << 20;

    explicit LocalAnalytics(LocalPlatform& platform) : LocalService(platform) {}

    void SetServerUrl(const std::string& url) override { serverUrl = url; }
    void SetLogging(bool on) override { logging = on; }
    void TrackSessionEvents(bool on) override { tracksSessions = on; }
    void Initialize(const std::string& apiKey) override;
    void LogEvent(const std::string& name, const AnalyticsProperties& properties) override;
    void SetUserProperties(const AnalyticsProperties& properties) override;
    void SetOnceUserProperty(const std::string& name, const AnalyticsValue& value) override;

private:
    void LoadUser();

    std::string serverUrl;
    bool logging = false;
    bool tracksSessions = false;
    bool initialized = false;
    AnalyticsProperties user;
};
