#pragma once

#include "engine/ui/events/PointerHandlers.h"
#include "tutorial/legacy/TutorialItem.h"
#include "tutorial/mask/HoleMask.h"

class Camera;
class TutorialManager;

/// The older guide's mask. Its child "TargetArea" is the hole, which counts the clicks that it hands on.
class GuideMask : public HoleMask, public PointerClickHandler {
public:
    /// The mask that ran Init() last.
    static inline Ref<GuideMask> Self;

    /// Pulses over the hole.
    Ref<RectTransform> bounce;

    /// Without a camera, the targets' positions are screen points already.
    void Init(TutorialManager& manager, Ref<Camera> camera, Ref<RectTransform> defaultTransform);
    void Play(const TutorialItem& item);
    void Close();
    void HoleCLick(const PointerEventData& eventData);
    void SkipTutorialClick();
    /// Gives `to` the shape of `from`, and puts it at a point of its parent.
    static void SetBounds(RectTransform& to, const RectTransform& from, Vec2 point);

    /// Outside the hole, a click ends only an item that has no target.
    void OnPointerClick(const PointerEventData& event) override;

private:
    void PassClickOn(const PointerEventData& event) const;

    Ref<RectTransform> emptyTarget;
    Ref<RectTransform> _targetArea;
    Ref<Camera> tutorialCamera;
    Ref<TutorialManager> tutorialManager;
    TutorialItem currentTutorialItem;
    int clickCount = 0;
};

/// Lies on the hole and reports its clicks.
class GuideMaskListener : public Component, public PointerClickHandler {
public:
    Ref<GuideMask> mask;

    void OnPointerClick(const PointerEventData& event) override { mask->HoleCLick(event); }
    bool PassesClicksOn() const override { return true; }
};
