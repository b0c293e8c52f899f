#pragma once

#include "base/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/PointerHandlers.h"

enum class ButtonState { Normal, Pressed, Disabled };

/// Takes taps over its rectangle, with or without a graphic, and over a margin when it is smaller than a fingertip.
/// One that is not interactable still swallows them. It has no look of its own: that follows `stateChanged`.
class Button : public UiComponent, public PointerClickHandler, public PointerPressHandler {
public:
    static constexpr float MinTapSize = 126;

    Event<> onClick;
    Event<ButtonState> stateChanged;
    /// The graphic that gives the button its shape.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it goes on looking normal while it is not interactable.
    void SetKeepsLook(bool value);
    ButtonState GetState() const;

    /// The area that takes its taps, in screen pixels.
    Rect GetTapRect() const;

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void Change(bool& flag, bool value);

    bool interactable = true;
    bool keepsLook = false;
    bool pressed = false;
};
