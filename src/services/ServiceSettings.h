#pragma once

#include <string>

/// What differs between deployments. Each value comes from the environment variable named beside it, or else from
/// settings.json. The keys are secrets: they may be empty, and are never logged.
struct ServiceSettings {
    /// QUORVANE_ADS_APP_KEY
    std::string adsAppKey;
    /// QUORVANE_ANDROID_ANALYTICS_API_KEY
    std::string androidAnalyticsApiKey;
    /// QUORVANE_ANALYTICS_API_KEY, for every other platform.
    std::string analyticsApiKey;
    /// QUORVANE_ANALYTICS_ENDPOINT
    std::string analyticsEndpoint;
    /// QUORVANE_RATE_URL: where the game can be rated.
    std::string rateUrl;
    /// QUORVANE_ATTRIBUTION_URL: the icon provider's site.
    std::string attributionUrl;

    /// Read once for each application. Throws an error that names the faulty setting, but never its value.
    static const ServiceSettings& Current();
};
