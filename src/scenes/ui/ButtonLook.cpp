/*
 * Redraws a button when its state changes. On waking, each component subscribes to the Button on
 * its own object and then shows the present state itself, so that the look is right before any
 * change. The parts that Show recolours or scales must be set by then.
 */
#include "scenes/ui/ButtonLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "scenes/ui/Theme.h"

void ButtonLook::Awake()
{
    Button& button = *GetObject().Get<Button>();
    button.stateChanged.Add(*this, &ButtonLook::Show);
    Show(button.GetState());
}

void ButtonLook::Show(ButtonState state)
{
    const Color shown = state == ButtonState::Disabled ? Theme::Disabled : color;
    face->color = shown.Lighter(0.1f);
    face->bottomColor = shown;
    lip->color = shown.Mix(Theme::Ink, 0.1f).Darker(0.25f);

    // The paddings add up to Lip in each state, so the button keeps its height while the face
    // moves: 9 above and 3 below when pressed, otherwise 0 and 12.
    const float sunk = state == ButtonState::Pressed ? Lip * 0.75f : 0;
    LayoutGroup& layout = *GetObject().Get<LayoutGroup>();
    layout.padding = {.top = sunk, .bottom = Lip - sunk};
    layout.MarkLayoutDirty();
}

void FlatButtonLook::Awake()
{
    Button& button = *GetObject().Get<Button>();
    button.stateChanged.Add(*this, &FlatButtonLook::Show);
    Show(button.GetState());
}

void FlatButtonLook::Show(ButtonState state)
{
    content->GetTransform().SetLocalScale(Vec3(state == ButtonState::Pressed ? 0.95f : 1));
    content->Get<CanvasGroup>()->alpha = state == ButtonState::Disabled ? 0.6f : 1;
}
