/*
 * Plays one prepared slide-in tween whenever the tab is shown. Awake makes the tween, so it must
 * have run for the slide to play.
 */
#include "screens/shop/OfferButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/ads/OfferMotion.h"

void OfferButton::Show()
{
    GetObject().SetActive(true);
    anim.Restart();
}

void OfferButton::Hide()
{
    GetObject().SetActive(false);
    // Takes the tween to its end, so a tab hidden halfway doesn't keep an in-between position.
    anim.Complete();
}

void OfferButton::Awake()
{
    anim = OfferMotion::PrepareSlideIn(*RectTransform::Of(GetObject()));
}
