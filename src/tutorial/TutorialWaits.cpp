/*
 * Holds what a step can wait for: a press of a target button, a delay, a condition that is polled,
 * or a routine. For a target, SetButton() marks the button and starts WatchTarget(); a click or
 * the watch then leads to EndTargetStep(), which clears the target and calls NextStep(). If the
 * target stays out of reach, the watch calls Restage(), which runs the same step again. The other
 * waits live in one handle each, which StopWaiting() empties between steps.
 */
#include "tutorial/Tutorial.h"

#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/effects/Shine.h"
#include "engine/ui/events/EventSystem.h"
#include "screens/GUIManager.h"
#include "tutorial/mask/TutorialMask.h"

#include <algorithm>

namespace {

constexpr float WatchInterval = 0.2f;
/// Longer than any screen takes to slide in.
constexpr float PatienceSeconds = 2;

/// Whether a tap somewhere along its middle would reach the button.
bool IsWithinReach(const Button& button)
{
    const Rect rect = button.GetRectTransform().GetScreenRect();
    // One free point is enough, so a partly covered button still counts. For a button at (100,
    // 200) of size 80 by 40, the points are (140, 220), (140, 234) and (140, 206).
    return std::ranges::any_of(std::array{0.5f, 0.85f, 0.15f}, [&](float height) {
        return EventSystem::FindClickReceiver(rect.Min() + rect.Size() * Vec2(0.5f, height)) == &button.GetObject();
    });
}

/// Such as the consent form, which the player answers first.
bool IsUnderSheet(const TutorialMask& mask)
{
    // Probes the centre of the screen and compares the order of the first hit's canvas with that
    // of the mask's canvas. With no hit at all, nothing counts as a sheet.
    const std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(Canvas::GetPixelRect().Center());
    const auto orderOf = [](const GameObject& object) { return object.GetInParents<Canvas>()->sortOrder; };
    return !hits.empty() && orderOf(*hits.front()) > orderOf(mask.GetObject());
}

Shine& AddShine(GameObject& object)
{
    Shine& shine = object.Add<Shine>();
    shine.effectFactor = 0;
    shine.loop = true;
    shine.loopDelay = 2;
    shine.Play();
    return shine;
}

} // namespace

void Tutorial::SetButton(Button& button, bool blockInput, Condition condition)
{
    // SetStep() can run a step again while its target is set; returning here keeps the click
    // handler and the shine from being added twice.
    if (_targetButton)
        return;
    _targetButton = button;
    _targetButtonCondition = std::move(condition);
    button.onClick.Add(*this, &Tutorial::ButtonClickEvent);
    targetShine = AddShine(button.GetObject());
    _mask->Play(button.GetRectTransform(), blockInput);
    targetWatch.Stop();
    targetWatch = StartRoutine(WatchTarget(blockInput));
}

void Tutorial::ButtonClickEvent()
{
    // The condition is asked at the moment of the click. If it fails, the target stays in place
    // and a later click can still end the step.
    if (_targetButton && (!_targetButtonCondition || _targetButtonCondition()))
        EndTargetStep();
}

/// A disabled or buried target never reports a click, so the step would never end by itself.
Routine Tutorial::WatchTarget(bool blockInput)
{
    for (float buriedSeconds = 0; buriedSeconds < PatienceSeconds;) {
        co_await Seconds{WatchInterval};
        const bool shown = _targetButton && _targetButton->GetObject().IsActiveInHierarchy();
        // Covers a button that went away or was disabled because its purpose is already met.
        // Without a condition there is no such way out. EndTargetStep() stops this watch and may
        // start the next step's, so nothing may follow it here.
        if (!(shown && _targetButton->IsInteractable()) && _targetButtonCondition && _targetButtonCondition())
            co_return EndTargetStep();

        const bool reachable = shown && IsWithinReach(*_targetButton);
        // A player who is free to tap may have opened something over it, and can close that again.
        if (!blockInput)
            _mask->GetObject().SetActive(reachable);
        // With input blocked the player can't clear the way, so a covered button counts as stuck
        // unless a sheet above the mask is the cause. With input free, only a button that isn't
        // shown does.
        const bool stuck = blockInput ? !reachable && !IsUnderSheet(*_mask) : !shown;
        // Only unbroken trouble counts: nine bad checks make 1.8 seconds, and one good check puts
        // it back to 0.
        buriedSeconds = stuck ? buriedSeconds + WatchInterval : 0;
    }
    Restage();
}

void Tutorial::EndTargetStep()
{
    // The target must be free before NextStep(), or the next step's SetButton() would return at
    // once.
    ReleaseTarget();
    // Emptied before it is called, so that it runs once and an action set by the next step isn't
    // lost.
    if (const Action action = std::exchange(_endStepActions, nullptr))
        action();
    NextStep();
}

void Tutorial::ReleaseTarget()
{
    if (const auto button = std::exchange(_targetButton, nullptr))
        button->onClick.Remove(*this, &Tutorial::ButtonClickEvent);
    if (const auto shine = std::exchange(targetShine, nullptr))
        shine->DestroyComponent();
    targetWatch.Stop();
    _mask->Close();
}

void Tutorial::Restage()
{
    Log::Info("Tutorial target out of reach at step " + std::to_string(step));
    // The step number stays as it is. The target and the waits are cleared first, so that the step
    // can set them again, and the windows are closed before SetStep(), so that whatever the step
    // opens stays open.
    ReleaseTarget();
    StopWaiting();
    ClosePopups();
    GUIManager::instance->ForceHideAll();
    SetStep();
}

void Tutorial::Delay(float seconds, Action action)
{
    if (!pendingDelay)
        pendingDelay = StartRoutine(RunDelay(seconds, std::move(action)));
}

Routine Tutorial::RunDelay(float seconds, Action action)
{
    co_await Seconds{seconds};
    // Done before the action, so that the action can turn the blocker on again.
    _screenBlocker->SetActive(false);
    action();
}

void Tutorial::Poll(float interval, Condition condition, Action action)
{
    if (!pendingPoll)
        pendingPoll = StartRoutine(RunPoll(interval, std::move(condition), std::move(action)));
}

Routine Tutorial::RunPoll(float interval, Condition condition, Action action)
{
    while (!condition()) {
        Log::Info("Coroutine wait");
        co_await Seconds{interval};
    }
    Log::Info("Coroutine finish");
    action();
}

void Tutorial::Perform(Routine routine)
{
    if (!performance)
        performance = StartRoutine(std::move(routine));
}

/// What a step still waits for must not go off in the next one.
void Tutorial::StopWaiting()
{
    // Each handle is emptied as well as stopped, which leaves it free for the next step. The
    // target's watch isn't among them: ReleaseTarget() stops that one.
    for (RoutineHandle* wait : {&pendingDelay, &pendingPoll, &performance})
        std::exchange(*wait, {}).Stop();
}
