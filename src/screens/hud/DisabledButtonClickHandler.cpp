/*
 * Notes at press whether the button could be used, and runs the action at click if it could not be
 * used at either moment.
 */
#include "screens/hud/DisabledButtonClickHandler.h"

void DisabledButtonClickHandler::Configure(Ref<Button> targetButton, Callback<> targetDisabledClickAction)
{
    button = std::move(targetButton);
    disabledClickAction = std::move(targetDisabledClickAction);
}

void DisabledButtonClickHandler::OnPointerDown(const PointerEventData&)
{
    if (!button)
        button = GetObject().Get<Button>();
    // With no button at all this is false, but the click then does nothing.
    wasInteractable = button && button->IsInteractable();
}

void DisabledButtonClickHandler::OnPointerClick(const PointerEventData&)
{
    if (button && !button->IsInteractable() && !wasInteractable)
        disabledClickAction();
}
