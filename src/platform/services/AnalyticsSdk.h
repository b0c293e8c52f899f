#pragma once

#include "platform/services/AnalyticsProperties.h"

/// The product-analytics client. Any call may throw; an event whose call returns has been accepted.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void SetServerUrl(const std::string& url) = 0;
    virtual void SetLogging(bool on) = 0;
    virtual void TrackSessionEvents(bool on) = 0;
    virtual void Initialize(const std::string& apiKey) = 0;

    virtual void LogEvent(const std::string& name, const AnalyticsProperties& properties) = 0;

    virtual void SetUserProperties(const AnalyticsProperties& properties) = 0;
    void SetUserProperty(const std::string& name, const AnalyticsValue& value) { SetUserProperties({{name, value}}); }
    /// Does nothing when the player has that property already.
    virtual void SetOnceUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
};
