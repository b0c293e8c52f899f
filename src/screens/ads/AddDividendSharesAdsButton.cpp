/*
 * Counts the calls to `UpdateButton` and brings the button up when the count reaches
 * `delayShowCount`, then counts from zero again. The action is replaced even by calls that hide
 * the button.
 */
#include "screens/ads/AddDividendSharesAdsButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "screens/ads/OfferMotion.h"
#include "simulation/sound/AudioManager.h"

void AddDividendSharesAdsButton::UpdateButton(Callback<> action)
{
    showAdsAction = std::move(action);
    const bool due = ++showCount >= delayShowCount;
    button->SetActive(due);
    if (!due)
        return;
    showCount = 0;
    // A tween left from an earlier offer would go on scaling the same transform alongside the new
    // one.
    Tweens::Kill(button->GetTransform());
    Tweens::ScaleBetween(button->GetTransform(), 0, 1, 0.5f).SetDelay(1).SetEase(Ease::OutBounce);
}

void AddDividendSharesAdsButton::ShowClick()
{
    AudioManager::PlaySound("click");
    button->SetActive(false);
    showAdsAction();
}

void AddDividendSharesAdsButton::Awake()
{
    OfferMotion::Wiggle(*wiggleObject);
}
