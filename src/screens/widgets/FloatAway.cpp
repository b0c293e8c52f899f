/*
 * Restarts from the remembered position and full opacity each time, since the last run left the
 * graphic raised and transparent.
 */
#include "screens/widgets/FloatAway.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"

void FloatAway::OnEnable()
{
    Graphic& graphic = *GetObject().Get<Graphic>();
    graphic.color.a = 1;
    GetRectTransform().SetAnchoredPosition(start);
    // The fade starts at 0.7 and lasts 0.4, so it ends together with the rise at 1.1.
    Tweens::NewSequence(*this)
        .Append(Tweens::AnchoredMove(GetRectTransform(), start + Vec2(0, 72), 1.1f))
        .Insert(0.7f, Tweens::Fade(graphic, 0, 0.4f))
        .OnComplete([this] { GetObject().SetActive(false); });
}

void FloatAway::OnDisable()
{
    // Stops a run that is cut short, so it cannot carry on while the object is off.
    Tweens::Kill(*this);
}
