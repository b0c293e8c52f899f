#pragma once

#include "engine/math/Math.h"

/// The picture's geometry in pixels, y up.
namespace Screen {

Vec2 GetSize();

/// The part that nothing of the device covers.
Rect GetSafeArea();

float GetDpi();

} // namespace Screen
