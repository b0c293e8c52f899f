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
    return Clamp01((currentScreenHeight - currentSafeArea.Max().y) / currentScreenHeight);
}

void SafeArea::Awake()
{
    rectTransform = RectTransform::Of(GetObject());
    Apply();
}

void SafeArea::Update()
{
    if (screenSize != Screen::GetSize() || safeArea != Screen::GetSafeArea())
        Apply();
}

void SafeArea::Apply()
{
    screenSize = Screen::GetSize();
    safeArea = Screen::GetSafeArea();
    if (rectTransform && screenSize.x >= 1 && screenSize.y >= 1)
        rectTransform->SetAnchors(safeArea.Min() / screenSize, safeArea.Max() / screenSize);
}
