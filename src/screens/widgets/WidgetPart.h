#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Listed.h"

class CanvasGroup;
class CanvasWidget;
class RectTransform;

/// A piece of a world widget that can fade away by itself: a card with the plot below it, a button, a badge.
/// Its object has a CanvasGroup.
class WidgetPart : public Listed<WidgetPart> {
public:
    /// What can be seen of it; all of it unless set.
    Ref<RectTransform> face;
    /// How far decorations stand above the face.
    float overhang = 0;

    const CanvasWidget& GetWidget() const { return *widget; }
    /// In screen pixels.
    Rect GetFaceRect() const;
    /// In screen pixels: the face, and wherever else it takes taps.
    Rect GetClaimedRect() const;

    /// Pressed by a finger. Its face sinks while it is, and may then meet a neighbour's.
    bool IsHeld() const;
    /// One frame of fading in or out. While it fades out it takes no taps.
    void Fade(bool shown);

private:
    void Awake() override;

    Ref<CanvasWidget> widget;
    Ref<CanvasGroup> group;
};
