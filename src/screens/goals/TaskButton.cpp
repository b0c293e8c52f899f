/*
 * Animates the task button through its life: it bounces in, punches when the task is done and
 * shrinks away when the reward is claimed. Each animation starts through Settle, so two tweens do
 * not fight over the button's scale.
 */
#include "screens/goals/TaskButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "screens/GUIManager.h"
#include "simulation/sound/AudioManager.h"

void TaskButton::Show()
{
    bubble->SetActive(true);
    done->GetObject().SetActive(false);
    button->GetObject().SetActive(true);
    Tweens::ScaleBetween(Settle(), 0, 1, 2).SetDelay(2).SetEase(Ease::OutBounce).OnComplete([] {
        AudioManager::PlaySound("task");
    });
}

void TaskButton::MarkComplete()
{
    AudioManager::PlaySound("notification");
    Transform& transform = Settle();
    // The stopped tween may have left the button at any size, so full scale is restored before the
    // punch.
    transform.SetLocalScale(Vec3(1));
    Tweens::PunchScale(transform, Vec3(0.15f), 1, 4, 1);
    done->GetObject().SetActive(true);
}

void TaskButton::Hide(const Callback<>& action)
{
    hiding = true;
    Tweens::Scale(Settle(), 0.0f, 0.5f).SetEase(Ease::InOutElastic).OnComplete([this, action] {
        // Has to run before the action: if the action offers a new task through Show, hiding
        // afterwards would remove that one.
        HideComplete();
        action();
    });
}

void TaskButton::HideComplete()
{
    hiding = false;
    button->GetObject().SetActive(false);
    done->GetObject().SetActive(false);
}

void TaskButton::ShowTaskClick()
{
    // A popup opened now would outlive its task, and its claim button would pay the next one.
    if (hiding)
        return;
    GUIManager::instance->ShowTaskPopup();
    bubble->SetActive(false);
}

Transform& TaskButton::Settle() const
{
    Tweens::Kill(button->GetTransform());
    return button->GetTransform();
}
