/*
 * Derives the button's look from three flags and announces it only when it really changes. Setters
 * and pointer handlers all write their flag through Change(), which compares GetState() before and
 * after.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

void Button::SetInteractable(bool value)
{
    Change(interactable, value);
}

void Button::SetKeepsLook(bool value)
{
    Change(keepsLook, value);
}

ButtonState Button::GetState() const
{
    if (!interactable)
        return keepsLook ? ButtonState::Normal : ButtonState::Disabled;
    return pressed ? ButtonState::Pressed : ButtonState::Normal;
}

Rect Button::GetTapRect() const
{
    const Rect rect = GetRectTransform().GetScreenRect();
    // The minimum applies to each axis separately: at a scale of 0.5 it is 63 pixels, so 40 by 100
    // becomes 63 by 100 about the same centre.
    const Vec2 size = glm::max(rect.Size(), MinTapSize * Canvas::GetScaleFactor());
    return Rect::FromCorners(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (interactable)
        onClick.Raise();
}

void Button::OnPointerDown(const PointerEventData&)
{
    Change(pressed, true);
}

void Button::OnPointerUp(const PointerEventData&)
{
    Change(pressed, false);
}

void Button::OnDisable()
{
    // Without this, a button switched off during a press would come back looking pressed.
    Change(pressed, false);
}

void Button::Change(bool& flag, bool value)
{
    // Some writes alter no state, such as a press while disabled, and then nothing is raised.
    const ButtonState before = GetState();
    flag = value;
    if (GetState() != before)
        stateChanged.Raise(GetState());
}
