/*
 * Forwards a click report to analytics, and drops it without an instance.
 */
#include "screens/common/UiClick.h"

#include "services/analytics/MyAnalytics.h"

void ReportUiClick(const std::string& status, const std::string& company)
{
    if (MyAnalytics::Instance)
        MyAnalytics::Instance->UIClick(status, company);
}
