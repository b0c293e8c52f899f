/*
 * Builds a slide that is made once and replayed, and an endless rocking that ends by killing the
 * transform's tweens and levelling it.
 */
#include "screens/ads/OfferMotion.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

Tween OfferMotion::PrepareSlideIn(RectTransform& tab)
{
    // A tab 200 wide moves right by 170.
    constexpr float HiddenEnd = 30;
    return Tweens::AnchoredMoveX(tab, tab.GetSize().x - HiddenEnd, 1)
        .SetRelative()
        .SetEase(Ease::OutBounce)
        .Keep()
        .Pause();
}

void OfferMotion::Wiggle(GameObject& object, float duration, float degrees)
{
    // Without this, repeated calls would stack shakes on one transform.
    StopWiggle(object);
    Tweens::ShakeRotation(object.GetTransform(), {.duration = duration, .strength = {0, 0, degrees}})
        .SetLoops(Tween::Forever);
}

void OfferMotion::StopWiggle(GameObject& object)
{
    Tweens::Kill(object.GetTransform());
    object.GetTransform().SetLocalRotation(NoRotation);
}
