/*
 * Follows the touches each frame, measures the way from a stored starting point to the finger, and
 * raises the event of the dominant axis once the way is long enough. An upward swipe raises
 * nothing.
 */
#include "screens/camera/SwipeDetector.h"

#include "engine/input/Input.h"

#include <cmath>

namespace {

SwipeDirection DirectionOf(Vec2 way)
{
    // Equal parts count as horizontal.
    if (std::abs(way.y) > std::abs(way.x))
        return way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
}

} // namespace

void SwipeDetector::Update()
{
    for (const Touch& touch : Input::GetTouches()) {
        fingerDownPosition = touch.position;
        if (touch.phase == TouchPhase::Began)
            fingerUpPosition = touch.position;
        else if (touch.phase == TouchPhase::Ended || !detectSwipeOnlyAfterRelease)
            DetectSwipe();
    }
}

void SwipeDetector::DetectSwipe()
{
    const Vec2 way = fingerDownPosition - fingerUpPosition;
    if (std::abs(way.x) <= minDistanceForSwipe && std::abs(way.y) <= minDistanceForSwipe)
        return;
    // Measuring starts anew here, so one long drag can raise several events when release isn't
    // awaited.
    fingerUpPosition = fingerDownPosition;
    switch (DirectionOf(way)) {
    case SwipeDirection::Down: return down.Raise();
    case SwipeDirection::Left: return left.Raise();
    case SwipeDirection::Right: return right.Raise();
    case SwipeDirection::Up: return;
    }
}
