#pragma once

#include "engine/tween/Tween.h"
#include "tutorial/mask/HoleMask.h"

#include <optional>

/// Dims everything but the one button that the player is to press, and points at it.
class TutorialMask : public HoleMask {
public:
    /// How far the pointer bobs away from the hole, in UI units.
    static constexpr float ArrowTravel = 100;

    /// The mask that ran Init() last.
    static inline Ref<TutorialMask> Self;

    Ref<GameObject> _arrowPointer;

    void Init();
    /// Opens the hole over `target`, and keeps it there when that moves. Without `blockInput` every tap goes through.
    void Play(RectTransform& target, bool blockInput);
    void Close();
    /// What the hole lies over; nothing while it is closed.
    const RectTransform* GetFollowed() const { return followed.Get(); }
    /// Where the hole is, in screen pixels; nothing while it is not shown.
    std::optional<Rect> GetHoleRect() const;
    /// The pointer's arrow, without the clear margin of its picture, at the end of its bob nearest the hole, in screen
    /// pixels; nothing while it is not shown.
    std::optional<Rect> GetPointerRect() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Follow();

    Ref<RectTransform> followed;
    Tween arrowAnim;
};
