#pragma once

#include "engine/math/Math.h"

class UiMesh;

/// The way a fill grows. The round ones start at the top.
enum class FillMethod { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Cuts a mesh that covers `rect` down to the share `amount` of it. An amount that is not a number shows nothing.
void CutToFill(UiMesh& mesh, const Rect& rect, FillMethod method, float amount);
