/*
 * Shakes a transform's rotation in an endless loop, until disabling the component sets the
 * rotation straight and kills its tweens.
 */
#include "screens/hud/BounceUIObject.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void BounceUIObject::Wiggle(Transform& target)
{
    Tweens::ShakeRotation(target, {.strength = Vec3(20)}).SetLoops(Tween::Forever);
}

void BounceUIObject::OnDisable()
{
    GetTransform().SetLocalRotation(NoRotation);
    Tweens::Kill(GetTransform());
}
