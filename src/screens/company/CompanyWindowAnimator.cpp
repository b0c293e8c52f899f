#include "screens/company/CompanyWindowAnimator.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

void CompanyWindowAnimator::OnEnable()
{
    Tweens::Kill(*header);
    Tweens::ScaleBetween(*header, 10, 1, 0.5f).SetEase(Ease::OutExpo);

    // The content must be at rest and laid out, or the slide would end wherever the last one was cut short.
    slide.Complete();
    Canvas::ForceUpdate();
    slide = Tweens::LocalMoveY(*content, -content->GetSize().y, 0.5f).From().SetEase(Ease::OutExpo);
}
