/*
 * Measures a part in screen pixels and moves its opacity a step per call. Awake() looks up the
 * widget and the group that the other methods use.
 */
#include "screens/widgets/WidgetPart.h"

#include "base/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/common/CanvasWidget.h"

namespace {

constexpr float FadeSeconds = 0.15f;

} // namespace

Rect WidgetPart::GetFaceRect() const
{
    Rect rect = face->GetScreenRect();
    // The overhang is in UI units: 10 of them at a scale factor of 2 add 20 pixels.
    rect.height += overhang * Canvas::GetScaleFactor();
    return rect;
}

Rect WidgetPart::GetClaimedRect() const
{
    const Rect seen = GetFaceRect();
    const Button* button = GetObject().Get<Button>();
    const Rect taps = button ? button->GetTapRect() : seen;
    // The smallest rectangle around both, which can include corners that belong to neither.
    return Rect::FromCorners(glm::min(seen.Min(), taps.Min()), glm::max(seen.Max(), taps.Max()));
}

bool WidgetPart::IsHeld() const
{
    const Button* button = GetObject().Get<Button>();
    return button && button->GetState() == ButtonState::Pressed;
}

void WidgetPart::Fade(bool shown)
{
    // Taps stop with the first frame of a fade-out, while the part can still be seen.
    group->blocksRaycasts = shown;
    // A frame of 0.03 s moves alpha by 0.2. A fade that turns round goes on from the alpha it had
    // reached.
    group->alpha = Clamp01(group->alpha + (shown ? 1.0f : -1.0f) * Clock::DeltaTime() / FadeSeconds);
}

void WidgetPart::Awake()
{
    widget = GetObject().GetInParents<CanvasWidget>();
    group = GetObject().Get<CanvasGroup>();
    if (!face)
        face = RectTransform::Of(GetObject());
}
