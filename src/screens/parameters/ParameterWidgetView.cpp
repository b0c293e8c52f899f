/*
 * Shows two levels as fractions of a common maximum, and can animate both fills towards the next
 * level. The preview works from the levels that SetData stored, so SetData has to come first.
 */
#include "screens/parameters/ParameterWidgetView.h"

#include "base/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace {

constexpr int LevelPreviewID = 1;
constexpr int HoldingPreviewID = 2;
constexpr int FewestSectors = 3;

} // namespace

void ParameterWidgetView::SetData(const Sprite& image, float ownLevel, float actualLevel, float maximum)
{
    // Stopped before the fills are set, or a running preview would go on changing them.
    Tweens::KillById(LevelPreviewID);
    Tweens::KillById(HoldingPreviewID);
    level = ownLevel;
    holdingLevel = actualLevel;
    maxLevel = maximum;

    icon->sprite = image;
    levelImage->fillAmount = level / maxLevel;
    holdingLevelImage->fillAmount = holdingLevel / maxLevel;

    const Sprite* sectors[] = {&sector3, &sector4, &sector5, &sector6, &sector7};
    // A maximum of 5 picks index 2, which is sector5.
    if (const int count = ToInt(maxLevel); count >= FewestSectors && count - FewestSectors < std::ssize(sectors))
        sectorLevelImage->sprite = *sectors[count - FewestSectors];
}

void ParameterWidgetView::AnimatePlusOneLevel()
{
    Preview(*levelImage, level, LevelPreviewID);
    Preview(*holdingLevelImage, holdingLevel, HoldingPreviewID);
}

void ParameterWidgetView::Preview(Image& fill, float from, int tweenID) const
{
    // A full gauge has no next level to preview. From level 2 of 5 the fill heads for 3 / 5 = 0.6.
    if (from < maxLevel)
        Tweens::Fill(fill, (from + 1) / maxLevel, 1).SetLoops(Tween::Forever).SetId(tweenID);
}
