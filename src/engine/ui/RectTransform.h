#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/Edges.h"
#include "engine/ui/layout/LayoutSource.h"

#include <array>
#include <optional>

/// A rectangle anchored in its parent's. Lengths are UI units with y up; world positions are screen pixels.
/// A new one is an empty rectangle at its parent's centre, and its children are rectangles too.
class RectTransform final : public Transform {
public:
    /// The rectangle of an object, or null when it is not an interface object.
    static RectTransform* Of(const GameObject& object);
    RectTransform* GetParentRect() const;

    /// The corners of the anchor box, as shares of the parent's rectangle.
    Vec2 GetAnchorMin() const { return anchorMin; }
    Vec2 GetAnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The point that positions refer to and that the rectangle turns and scales about, as shares of its size.
    Vec2 GetPivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// From the pivot's place in the anchor box to the pivot.
    Vec2 GetAnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }

    /// The size beyond the anchor box's. Layout groups keep it for an object that has no layout source.
    Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// From the anchor box's lower-left and upper-right corners to the rectangle's.
    Vec2 GetOffsetMin() const;
    Vec2 GetOffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// Covers the parent, less the insets.
    void Stretch(Edges insets = {});
    /// Puts both anchors and the pivot at `point`: {1, 1} hangs the rectangle in the parent's upper-right corner.
    void Pin(Vec2 point, Vec2 offset, Vec2 size);
    /// Sets the width or the height and keeps the anchors.
    void SetSize(Axis axis, float size);

    Vec2 GetSize() const;
    /// In local space, where the pivot is the origin.
    Rect GetRect() const;
    /// Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// The smallest upright rectangle around this one, in screen pixels.
    Rect GetScreenRect() const;
    /// The smallest upright rectangle around this one, in the local space of `other`.
    Rect GetRectIn(const RectTransform& other) const;
    /// Nothing when the rectangle is scaled down to no area.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Has the next layout pass measure and arrange this object again.
    void MarkLayoutDirty();
    /// What this object asked for in the last layout pass, with every value filled in but `flexible`.
    const LayoutSize& GetLayoutSize(Axis axis) const { return layout.asked[Index(axis)]; }

    Vec3 GetLocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;

protected:
    std::unique_ptr<Transform> MakeChild() const override;
    void OnContentsChanged() override { MarkLayoutDirty(); }

private:
    friend class LayoutPass;
    friend class LayoutGroup;

    struct LayoutState {
        bool dirty = true;
        std::array<LayoutSize, 2> asked;
        /// The size last set by hand, as opposed to by a group or a fitter.
        Vec2 ownSize{0};
        Vec2 arrangedSize{-1};
        /// Where a group last put the pivot.
        std::array<std::optional<float>, 2> place;
    };

    Rect GetParentArea() const;
    Vec2 GetAnchorSpan() const;
    Vec2 GetAnchorPoint() const;
    void DriveSize(Axis axis, float size);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    LayoutState layout;
};
