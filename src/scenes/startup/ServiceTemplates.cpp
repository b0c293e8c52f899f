/*
 * Lists the templates of the long-lived services. Those that need data have a builder here, which
 * adds the component and copies in keys or products from the current settings or catalogue; the
 * others use a plain template or one from their own file.
 */
#include "scenes/startup/ServiceTemplates.h"

#include "scenes/screens/sheets/SheetsTemplate.h"
#include "scenes/startup/AudioManagerTemplate.h"
#include "screens/ads/AdsIntegration.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/MyAnalytics.h"
#include "services/store/Purchaser.h"
#include "services/store/ShopCatalog.h"
#include "services/watchdog/MyWatcher.h"
#include "simulation/sound/AudioManager.h"

namespace {

Component& BuildAnalytics(GameObject& object)
{
    const ServiceSettings& settings = ServiceSettings::Current();
    auto& analytics = object.Add<MyAnalytics>();
    analytics.AndroidAnalyticsApiKey = settings.androidAnalyticsApiKey;
    analytics.CurrentAnalyticsApiKey = settings.analyticsApiKey;
    analytics.serverUrl = settings.analyticsEndpoint;
    return analytics;
}

Component& BuildAdsManager(GameObject& object)
{
    auto& ads = object.Add<AdsManager>();
    ads.androidAppID = ServiceSettings::Current().adsAppKey;
    return ads;
}

Component& BuildPurchaser(GameObject& object)
{
    auto& purchaser = object.Add<Purchaser>();
    // Each product is stored whole, and its list price is filed again under its ID. IDs must
    // therefore differ, or a later price replaces an earlier one.
    for (const ShopProduct& product : ShopCatalog::Current().products) {
        purchaser.purchases.push_back(product);
        purchaser.listPrices[product.ID] = product.listPrice;
    }
    return purchaser;
}

} // namespace

std::vector<Template<Component>> ServiceTemplates()
{
    // Analytics is first, so that it hears of the others' start and of the last run's hang.
    return {
        AnalyticsTemplate(),
        Template<MyWatcher>::Plain("MyWatcher"),
        AudioManagerTemplate(),
        SheetsTemplate(),
        {"AdsManager", BuildAdsManager},
        Template<AdsIntegration>::Plain("AdsIntegration"),
        {"Purchaser", BuildPurchaser},
    };
}

// Lets a caller start analytics without the other services. The full list uses this same template,
// so both get the same keys and endpoint.
Template<Component> AnalyticsTemplate()
{
    return {"MyAnalytics", BuildAnalytics};
}
