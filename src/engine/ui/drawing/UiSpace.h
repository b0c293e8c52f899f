#pragma once

#include "engine/math/Math.h"

#include <optional>

class RectTransform;

/// How a rectangle's local space lies on the screen.
struct UiSpace {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};

    static UiSpace Of(const RectTransform& rect);
    /// The space of a child of the rectangle that this one belongs to.
    UiSpace Enter(const RectTransform& child) const;

    Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The smallest upright rectangle around it.
    Rect ToScreen(const Rect& rect) const;
    /// Nothing when the space is flat.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;

    /// Screen pixels to a local unit, on average over the two axes.
    float Scale() const;
    bool IsFlat() const;
    bool IsUpright() const;
};
