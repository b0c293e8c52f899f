/*
 * Gives the user interface tests a root canvas, helpers that place objects and read their
 * rectangles, and a matcher that compares these with a small tolerance. Boxes are placed in canvas
 * units and read back in screen pixels.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

MATCHER_P4(IsRect, x, y, width, height, "")
{
    return glm::length(Vec4(arg.x - x, arg.y - y, arg.width - width, arg.height - height)) < 0.01f;
}

/// A canvas on a screen of 1080 x 2000, where a unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest()
    {
        platform.GetDisplay().size = {1080, 2000};
        canvas = Canvas::Create(Root(), "Canvas").GetObject();
    }

    // The object must have a RectTransform.
    static RectTransform& RectOf(const GameObject& object) { return *RectTransform::Of(object); }

    static Rect ScreenRectOf(const GameObject& object)
    {
        // Applies pending layout changes first; otherwise the rectangle could be out of date.
        Canvas::ForceUpdate();
        return RectOf(object).GetScreenRect();
    }

    /// `place` is measured from the parent's lower-left corner.
    static GameObject& Box(GameObject& parent, Rect place, std::string name = "Box")
    {
        GameObject& box = parent.AddChild(std::move(name));
        // With both anchors in one corner, the offsets are plain distances from it.
        RectOf(box).SetAnchors({0, 0}, {0, 0});
        RectOf(box).SetOffsets(place.Min(), place.Max());
        return box;
    }

    Ref<GameObject> canvas;
};
