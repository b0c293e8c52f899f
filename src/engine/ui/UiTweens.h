#pragma once

#include "engine/tween/Tweens.h"

class CanvasGroup;
class Graphic;
class RectTransform;

namespace Tweens {

Tween Fade(Graphic& target, float alpha, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween AnchoredMove(RectTransform& target, Vec2 end, float duration);

/// Tweens a field of the target, such as an image's `fillAmount`.
Tween Field(const Trackable& target, float& field, float end, float duration);

} // namespace Tweens
