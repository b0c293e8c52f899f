#pragma once

#include "engine/tween/Tween.h"

class GameObject;
class RectTransform;

/// How offers catch the eye.
namespace OfferMotion {

/// A paused slide to the right, to be restarted. It leaves the end of a tab that waits off the screen still outside.
Tween PrepareSlideIn(RectTransform& tab);

/// Rocks an object for ever, by up to `degrees`, in place of whatever it did before.
void Wiggle(GameObject& object, float duration = 2, float degrees = 30);
/// Leaves it upright.
void StopWiggle(GameObject& object);

} // namespace OfferMotion
