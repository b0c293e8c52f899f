#pragma once

#include "engine/ui/layout/LayoutSource.h"

class RectTransform;

/// Measures and arranges a tree of rectangles, visiting only the active ones that are marked dirty or were resized.
class LayoutPass {
public:
    static void Run(RectTransform& root);

private:
    static void Measure(RectTransform& rect, Axis axis);
    static void Arrange(RectTransform& rect, Axis axis);
    static LayoutSize Ask(RectTransform& rect, Axis axis);
    static void Fit(RectTransform& rect, Axis axis);
};
