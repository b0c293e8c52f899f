#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class Button;
class Graphic;

/// The HUD's way to the current task. It is on screen from the task's offer until its reward is claimed.
class TaskButton : public Component {
public:
    Ref<Button> button;
    Ref<Graphic> done;
    /// Points out a task that the player has not looked at yet.
    Ref<GameObject> bubble;

    void Show();
    void MarkComplete();
    /// Shrinks the button, which takes no taps meanwhile, and then runs the action.
    void Hide(const Callback<>& action);
    void HideComplete();
    void ShowTaskClick();

private:
    void Awake() override { HideComplete(); }
    /// The button's transform, with its tweens stopped.
    Transform& Settle() const;

    bool hiding = false;
};
