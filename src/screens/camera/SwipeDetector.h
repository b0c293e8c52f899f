#pragma once

#include "base/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

enum class SwipeDirection { Up, Down, Left, Right };

struct SwipeData {
    Vec2 StartPosition{0};
    Vec2 EndPosition{0};
    SwipeDirection Direction = SwipeDirection::Up;
};

/// Raises an event when the finger travels far enough down, left or right.
class SwipeDetector : public Component {
public:
    bool detectSwipeOnlyAfterRelease = true;
    /// In pixels; a swipe must exceed it along one axis.
    float minDistanceForSwipe = 100;

    Event<> down;
    Event<> left;
    Event<> right;
    static inline Event<SwipeData> OnSwipe;

protected:
    void Update() override;

private:
    void DetectSwipe();

    /// Where the finger is, and where its way is measured from.
    Vec2 fingerDownPosition{0};
    Vec2 fingerUpPosition{0};
};
