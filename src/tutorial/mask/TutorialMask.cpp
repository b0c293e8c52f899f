/*
 * Keeps the hole of the mask over a chosen button and bobs an arrow beside it. Init must run
 * before Play, since it builds the animation that Play restarts. From then on LateUpdate follows
 * the target each frame, and the two rectangle getters report what is on show.
 */
#include "tutorial/mask/TutorialMask.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/mask/PointerSide.h"

void TutorialMask::Init()
{
    Self = *this;
    Close();
    Transform& arrow = _arrowPointer->GetTransform();
    // Ends the animation of an earlier Init, so that two never move the arrow at once.
    arrowAnim.Kill();
    arrowAnim = Tweens::NewSequence(*this)
                    .Append(Tweens::LocalMoveY(arrow, ArrowTravel, 1).SetRelative().SetEase(Ease::OutSine))
                    .Append(Tweens::LocalMoveY(arrow, -ArrowTravel, 0.3f).SetRelative().SetEase(Ease::InSine))
                    .SetLoops(Tween::Forever)
                    .Keep()
                    .Pause();
}

void TutorialMask::Play(RectTransform& target, bool blockInput)
{
    GetObject().SetActive(true);
    raycastTarget = blockInput;
    followed = target;
    // Places the hole at once, without waiting for the next LateUpdate.
    Follow();
    arrowAnim.Restart();
}

void TutorialMask::Close()
{
    GetObject().SetActive(false);
    arrowAnim.Complete();
}

std::optional<Rect> TutorialMask::GetHoleRect() const
{
    if (!GetObject().IsActiveInHierarchy() || !_target->GetObject().IsActiveInHierarchy())
        return std::nullopt;
    return _target->GetScreenRect();
}

std::optional<Rect> TutorialMask::GetPointerRect() const
{
    const PointerSide* side = _arrowPointer->GetParent()->Get<PointerSide>();
    if (!GetHoleRect() || !_arrowPointer->IsActiveInHierarchy() || !side)
        return std::nullopt;
    return side->GetArrowNearHole();
}

void TutorialMask::LateUpdate()
{
    Follow();
}

void TutorialMask::OnDestroy()
{
    HoleMask::OnDestroy();
    arrowAnim.Kill();
}

void TutorialMask::Follow()
{
    const bool shown = followed && followed->GetObject().IsActiveInHierarchy();
    // When the target is hidden the hole goes too, and the mask covers everything until the target
    // is back.
    _target->GetObject().SetActive(shown);
    if (shown) {
        const Rect place = followed->GetRectIn(GetRectTransform());
        _target->Pin(Vec2(0.5f), place.Center(), place.Size());
    }
    // Must come after the hole has been placed, or the mesh would keep the old corners. The
    // override of LateUpdate replaces the one in HoleMask, so this call is what keeps the drawing
    // up to date.
    RefreshView();
}
