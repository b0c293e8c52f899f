#pragma once

#include "engine/math/Math.h"
#include "platform/Display.h"

#include <span>

enum class TouchPhase { Began, Moved, Ended };

/// One thing that the finger did. Positions are screen pixels, y up.
struct Touch {
    TouchPhase phase;
    Vec2 position;
    /// The way since the previous Touch. For Ended, the last move if the finger was still moving when lifted.
    Vec2 delta;
};

/// What the player did since the previous frame. There is one finger.
namespace Input {

/// In order; a quick tap begins and ends within one frame. Moves in a row are merged.
std::span<const Touch> GetTouches();

bool IsTouching();
Vec2 GetPointerPosition();

/// Notches that the wheel was turned away from the player.
float GetWheel();

bool GetKeyDown(Key key);

// For the application.
void BeginFrame();
void Feed(const DeviceEvent& event);

} // namespace Input
