/*
 * Ties a button to a rewarded placement by configuring a RewardedAdButtonState on its object, with
 * a warning as the action for taps while no ad is ready.
 */
#include "services/ads/AdsManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/ads/RewardedAdButtonState.h"

RewardedAdButtonState* AdsManager::BindRewardedButton(const Ref<Button>& button, const std::string& placement)
{
    if (!button)
        return nullptr;
    auto* state = button->GetObject().Get<RewardedAdButtonState>();
    // Binding the same button again reuses its component, so no second overlay is built.
    if (!state)
        state = &button->GetObject().Add<RewardedAdButtonState>();
    state->Configure(button, placement, {*state, [] { ShowAdsNotReadyWarning(); }});
    return state;
}
