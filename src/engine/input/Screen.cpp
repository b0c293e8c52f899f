/*
 * Asks the platform's display afresh on each call, so a change of size shows at once.
 */
#include "engine/input/Screen.h"

#include "platform/Display.h"
#include "platform/Platform.h"

Vec2 Screen::GetSize()
{
    const PixelSize size = Platform::Current().display->GetSize();
    return Vec2(size.width, size.height);
}

Rect Screen::GetSafeArea()
{
    const SafeInsets insets = Platform::Current().display->GetSafeInsets();
    // With y up, the left and bottom insets are themselves the lower left corner.
    return Rect::FromCorners(Vec2(insets.left, insets.bottom), GetSize() - Vec2(insets.right, insets.top));
}

float Screen::GetDpi()
{
    return Platform::Current().display->GetDpi();
}
