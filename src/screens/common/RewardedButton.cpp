/*
 * Passes the button and its placement on to the ads manager.
 */
#include "screens/common/RewardedButton.h"

#include "engine/ui/Button.h"
#include "services/ads/AdsManager.h"

void BindRewardedButton(Button& button, const std::string& placement)
{
    if (AdsManager::instance)
        AdsManager::BindRewardedButton(button, placement);
}
