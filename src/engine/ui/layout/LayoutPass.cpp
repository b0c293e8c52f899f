/*
 * Lays out a tree in two passes, all widths first and then all heights, because a height may
 * depend on the width. Each pass measures from the children up, so that a parent knows what its
 * content asks, then arranges from the parent down, so that a child sees its final size. The dirty
 * mark and the sizes kept in each rectangle's layout carry the state between the steps.
 */
#include "engine/ui/layout/LayoutPass.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace {

template <class Action>
void ForEachActiveChild(const RectTransform& rect, Action action)
{
    for (const auto& child : rect.GetObject().GetChildren()) {
        if (RectTransform* childRect = child->IsActiveSelf() ? RectTransform::Of(*child) : nullptr)
            action(*childRect);
    }
}

} // namespace

void LayoutPass::Run(RectTransform& root)
{
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Measure(root, axis);
        Arrange(root, axis);
    }
}

void LayoutPass::Measure(RectTransform& rect, Axis axis)
{
    // A clean rectangle ends the walk, so a dirty one below it is not measured.
    if (!rect.layout.dirty)
        return;
    ForEachActiveChild(rect, [axis](RectTransform& child) { Measure(child, axis); });

    LayoutSize size = Ask(rect, axis);
    if (const auto* element = FindEnabled<LayoutElement>(rect.GetObject()))
        size = element->Override(axis, size);
    // Negative answers become 0, and preferred never falls below min: 30 and 20 become 30 and 30.
    // A negative flexible is kept.
    size.min = std::max(size.min, 0.0f);
    size.preferred = std::max(size.preferred, size.min);
    rect.layout.asked[Index(axis)] = size;
}

LayoutSize LayoutPass::Ask(RectTransform& rect, Axis axis)
{
    // A group is always asked, since that is when it takes stock of its children.
    LayoutSource* source = FindEnabled<LayoutGroup>(rect.GetObject());
    if (!source)
        source = FindEnabled<LayoutSource>(rect.GetObject());
    if (source)
        return axis == Axis::Horizontal ? source->MeasureWidth() : source->MeasureHeight(rect.GetSize().x);
    const float own = rect.layout.ownSize[Index(axis)];
    return own > 0 ? LayoutSize{own, own, 0} : LayoutSize{};
}

void LayoutPass::Arrange(RectTransform& rect, Axis axis)
{
    // Comes before the size is read, since a fitter may change it.
    if (rect.layout.dirty)
        Fit(rect, axis);
    const float size = rect.GetSize()[Index(axis)];
    // The exchange stands first so that the new size is recorded for dirty rectangles too. A clean
    // one whose size is unchanged ends the walk.
    if (std::exchange(rect.layout.arrangedSize[Index(axis)], size) == size && !rect.layout.dirty)
        return;

    // A new width may mean a new height, so the mark stays for the vertical pass.
    rect.layout.dirty = true;
    if (auto* group = FindEnabled<LayoutGroup>(rect.GetObject()))
        group->Arrange(axis);
    ForEachActiveChild(rect, [axis](RectTransform& child) { Arrange(child, axis); });
    rect.layout.dirty = axis == Axis::Horizontal;
}

void LayoutPass::Fit(RectTransform& rect, Axis axis)
{
    const auto* fitter = FindEnabled<ContentSizeFitter>(rect.GetObject());
    if (!fitter)
        return;
    const FitMode mode = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
    const LayoutSize& asked = rect.GetLayoutSize(axis);
    if (mode != FitMode::Unconstrained)
        rect.DriveSize(axis, mode == FitMode::MinSize ? asked.min : asked.preferred);
}
