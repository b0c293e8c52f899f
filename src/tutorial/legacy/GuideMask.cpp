#include "tutorial/legacy/GuideMask.h"

#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/events/EventSystem.h"
#include "tutorial/legacy/TutorialManager.h"

void GuideMask::Init(TutorialManager& manager, Ref<Camera> camera, Ref<RectTransform> defaultTransform)
{
    tutorialManager = manager;
    tutorialCamera = std::move(camera);
    emptyTarget = std::move(defaultTransform);
    const GameObject* area = GetObject().FindChild("TargetArea");
    _targetArea = area ? RectTransform::Of(*area) : nullptr;
    Self = *this;
    Close();
}

void GuideMask::Play(const TutorialItem& item)
{
    currentTutorialItem = item;
    clickCount = 0;
    // An item without a target gets the place and shape of the default transform.
    const RectTransform& target = item.targetObj ? *item.targetObj : *emptyTarget;
    GetObject().SetActive(true);

    const Vec3 position = target.GetPosition();
    // The position goes from the world to the screen and then into this mask's own space. If that
    // yields no point, the mask closes instead of showing a misplaced hole.
    const std::optional<Vec2> point =
        GetRectTransform().ScreenToLocal(tutorialCamera ? tutorialCamera->WorldToScreenPoint(position) : position);
    if (!point)
        return Close();
    SetBounds(*_targetArea, target, *point);
    // Copies the hole, so the hole's own bounds must be set first.
    SetBounds(*bounce, *_targetArea, *point);
    _target = _targetArea;
    RefreshView();

    Tweens::Kill(*bounce);
    Tweens::ScaleBetween(*bounce, 1.1f, 1, 1.5f).SetEase(Ease::InOutSine).SetLoops(5);
}

void GuideMask::Close()
{
    GetObject().SetActive(false);
}

void GuideMask::SetBounds(RectTransform& to, const RectTransform& from, Vec2 point)
{
    to.SetAnchors(from.GetAnchorMin(), from.GetAnchorMax());
    to.SetPivot(from.GetPivot());
    // Stretched anchors mean another size under another parent.
    to.SetSize(Axis::Horizontal, from.GetSize().x);
    to.SetSize(Axis::Vertical, from.GetSize().y);
    to.SetLocalPosition({point, 0});
}

void GuideMask::HoleCLick(const PointerEventData& eventData)
{
    // With a holeClickCount of 3, the first two clicks are just handed on, and the third also ends
    // the item.
    ++clickCount;
    if (currentTutorialItem.targetObj)
        PassClickOn(eventData);
    if (clickCount >= currentTutorialItem.holeClickCount)
        tutorialManager->PlayNextStep(true);
}

void GuideMask::PassClickOn(const PointerEventData& event) const
{
    for (const Ref<GameObject>& hit : EventSystem::RaycastAll(event.position)) {
        // The mask and its hole lie over the target and would catch the click themselves, so they
        // are passed over. The first other hit gets it, and no further one.
        if (hit != &GetObject() && hit != &_targetArea->GetObject()) {
            EventSystem::SendClick(*hit, event);
            return;
        }
    }
}

void GuideMask::OnPointerClick(const PointerEventData&)
{
    // The false marks a click outside the hole, which PlayNextStep() ignores while a delay is
    // pending.
    if (!currentTutorialItem.targetObj)
        tutorialManager->PlayNextStep(false);
}

void GuideMask::SkipTutorialClick()
{
    if (tutorialManager)
        tutorialManager->SkipTutorialClick();
}
