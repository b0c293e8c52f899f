#pragma once

#include "engine/ui/UiComponent.h"

#include <vector>

/// Where spare room goes: children sit at this share of it, from the left or from the top.
namespace Align {
constexpr float Start = 0;
constexpr float Center = 0.5f;
constexpr float End = 1;
} // namespace Align

/// Places and sizes its object's active children. A child is moved only when its place changes, so a tween on its
/// position is not undone; scales and rotations are never looked at.
class LayoutGroup : public UiComponent, public LayoutSource {
public:
    Edges padding;
    /// Horizontal and vertical, as `Align` values.
    Vec2 alignment{Align::Center};

    LayoutSize MeasureWidth() final;
    LayoutSize MeasureHeight(float width) final;
    /// Called for the horizontal axis first. The children's GetLayoutSize() is up to date for the axis.
    virtual void Arrange(Axis axis) = 0;

protected:
    /// What the group asks for, padding included.
    virtual LayoutSize Measure(Axis axis) = 0;

    /// Without the inactive and the ignored.
    const std::vector<RectTransform*>& GetLayoutChildren() const { return children; }
    float GetPadding(Axis axis) const;
    /// The left or the top padding.
    float GetLeadingPadding(Axis axis) const;
    /// The group's size without its padding.
    float GetInnerSize(Axis axis) const;
    /// Where content of this size starts, by the padding and the alignment.
    float GetStartOffset(Axis axis, float contentSize) const;

    /// `position` runs from the group's left or top edge to that of the child as scaled by `scale`.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size, float scale = 1);

    /// For an axis on which the children share one span: what the largest asks for, and each one's place in it.
    LayoutSize MeasureOverlaid(Axis axis) const;
    void ArrangeOverlaid(Axis axis, bool stretch);
    static float SizeInRoom(const LayoutSize& asked, float room, bool stretch);

private:
    void CollectChildren();

    std::vector<RectTransform*> children;
};
