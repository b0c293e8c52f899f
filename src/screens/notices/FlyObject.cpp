/*
 * Picks the icon for a currency, then plays a pop, a spin and a flight to the target as tweens
 * with staggered delays.
 */
#include "screens/notices/FlyObject.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "simulation/sound/AudioManager.h"

#include <algorithm>

void FlyObject::Show(float delayAtStart, const GameObject& target, FlyType type)
{
    const auto item = std::ranges::find(items, type, &FlyItem::type);
    if (item == items.end())
        return;
    icon->sprite = item->icon;
    Transform& self = GetTransform();
    // Killing the earlier tweens also drops their pending Destroy, which would otherwise cut a
    // second showing short.
    Tweens::Kill(self);
    GetObject().SetActive(true);
    self.SetPosition(basePos);
    self.SetLocalRotation(NoRotation);

    Tweens::ScaleBetween(self, 0, 1, 1).SetEase(Ease::OutBounce).SetDelay(delayAtStart);
    Tweens::LocalRotateBy(self, {0, 4 * 360, 0}, 0.8f).SetEase(Ease::OutExpo).SetDelay(delayAtStart).OnComplete([] {
        AudioManager::PlaySound("reward");
    });

    // The flight waits for the one-second pop: with a delay of 0.5 it leaves at 1.5 and the object
    // is destroyed at 2.5.
    const float departure = delayAtStart + 1;
    Tweens::Move(self, target.GetTransform().GetPosition(), 1).SetEase(Ease::InExpo).SetDelay(departure);
    Tweens::Scale(self, 0, 1).SetEase(Ease::InExpo).SetDelay(departure).OnComplete([this] { GetObject().Destroy(); });
}

void FlyObject::Awake()
{
    basePos = GetTransform().GetPosition();
}
