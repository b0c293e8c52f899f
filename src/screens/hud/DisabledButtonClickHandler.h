#pragma once

#include "engine/ui/Button.h"

/// On a button's object: answers the taps that the button ignores while it is not interactable.
class DisabledButtonClickHandler : public Component, public PointerClickHandler, public PointerPressHandler {
public:
    /// Without a button, it takes that of its own object.
    void Configure(Ref<Button> targetButton, Callback<> targetDisabledClickAction);
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData& event) override;

private:
    Ref<Button> button;
    Callback<> disabledClickAction;
    /// A tap whose own click disables the button does not count.
    bool wasInteractable = false;
};
