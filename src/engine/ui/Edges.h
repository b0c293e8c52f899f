/*
 * Holds four side distances and applies them to rectangles whose y points up, outwards with Grow()
 * and inwards with Shrink().
 */
#pragma once

#include "engine/math/Math.h"

/// A distance for each side of a rectangle.
struct Edges {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Edges Symmetric(float horizontal, float vertical)
    {
        return {horizontal, horizontal, vertical, vertical};
    }

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }

    Rect Grow(const Rect& rect) const
    {
        // The origin is the lower-left corner, so only left and bottom move it, while the size
        // takes both sides.
        return {rect.x - left, rect.y - bottom, rect.width + Horizontal(), rect.height + Vertical()};
    }

    // Nothing is clamped: 8 off both sides of a width of 10 leaves -6.
    Rect Shrink(const Rect& rect) const { return Edges{-left, -right, -top, -bottom}.Grow(rect); }
};
