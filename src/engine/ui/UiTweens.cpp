/*
 * Builds interface tweens from a getter and a setter, both handed to the general tweens with the
 * target. Both fades go through Field, while a move goes through the tween for three-dimensional
 * vectors with z held at 0.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

Tween Tweens::Fade(Graphic& target, float alpha, float duration)
{
    return Field(target, target.color.a, alpha, duration);
}

Tween Tweens::Fade(CanvasGroup& target, float alpha, float duration)
{
    return Field(target, target.alpha, alpha, duration);
}

Tween Tweens::AnchoredMove(RectTransform& target, Vec2 end, float duration)
{
    const auto get = [&target] { return Vec3(target.GetAnchoredPosition(), 0); };
    const auto set = [&target](Vec3 value) { target.SetAnchoredPosition(value); };
    return Vector(target, get, set, {end, 0}, duration);
}

Tween Tweens::Field(const Trackable& target, float& field, float end, float duration)
{
    // The lambdas hold a reference to the field and not a copy, so it must live as long as they
    // may be called. A member of the target itself meets this.
    const auto get = [&field] { return field; };
    const auto set = [&field](float value) { field = value; };
    return Value(target, get, set, end, duration);
}
