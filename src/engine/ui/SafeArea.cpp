/*
 * Turns the screen's safe area from pixels into anchors, once on waking and again whenever
 * Update() sees the screen size or the area change.
 */
#include "engine/ui/SafeArea.h"

#include "engine/input/Screen.h"

float SafeArea::GetNormalizedTopInset()
{
    return CalculateNormalizedTopInset(Screen::GetSafeArea(), Screen::GetSize().y);
}

float SafeArea::CalculateNormalizedTopInset(Rect currentSafeArea, float currentScreenHeight)
{
    if (currentScreenHeight <= 0)
        return 0;
    // Y points up, so the gap is above the area's maximum: a top at 2280 of 2400 gives 0.05.
    return Clamp01((currentScreenHeight - currentSafeArea.Max().y) / currentScreenHeight);
}

void SafeArea::Awake()
{
    rectTransform = RectTransform::Of(GetObject());
    Apply();
}

void SafeArea::Update()
{
    if (Vec2(screenWidth, screenHeight) != Screen::GetSize() || safeArea != Screen::GetSafeArea())
        Apply();
}

void SafeArea::Apply()
{
    const Vec2 size = Screen::GetSize();
    screenWidth = static_cast<int>(size.x);
    screenHeight = static_cast<int>(size.y);
    // Stored before the early return, so that Update() compares with the latest values even when
    // no anchors were set.
    safeArea = Screen::GetSafeArea();
    if (!rectTransform || screenWidth < 1 || screenHeight < 1)
        return;
    // Shares of the screen serve as shares of the parent only if the parent covers the whole
    // screen.
    minAnchor = safeArea.Min() / size;
    maxAnchor = safeArea.Max() / size;
    rectTransform->SetAnchors(minAnchor, maxAnchor);
}
