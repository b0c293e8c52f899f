/*
 * Slides the panel in with a sound, then turns either button into one call of the callback with
 * true or false.
 */
#include "screens/sheets/QuestionSheet.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "simulation/sound/AudioManager.h"

void QuestionSheet::Awake()
{
    // The layout has to be up to date before the panel is measured, or the height may be wrong.
    Canvas::ForceUpdate();
    RectTransform& rect = *RectTransform::Of(*panel);
    const Vec2 below(0, -rect.GetSize().y);
    // From makes the offset the starting point: a panel 600 high starts at y = -600 and ends where
    // it was laid out.
    Tweens::AnchoredMove(rect, below, 0.4f).From().SetEase(Ease::OutExpo);
    AudioManager::PlaySound("open");
}

void QuestionSheet::Answer(bool yes)
{
    AudioManager::PlaySound("click");
    GetObject().Destroy();
    answered(yes);
}
