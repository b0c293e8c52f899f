/*
 * Turns changes in a component's state into callbacks. SetEnabled(), TellDestroyed() and the world
 * all lead to Refresh(), which compares the flags with what the callbacks were last told and sends
 * the difference. Routines and removal go through the current World, so one must exist by then.
 */
#include "engine/scene/Component.h"

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

Transform& Component::GetTransform() const
{
    return object->GetTransform();
}

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (awake)
        Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (destroyed)
        return {};
    if (!object->IsActiveInHierarchy()) {
        Log::Error(TypeName(typeid(*this)) + " cannot start a routine: " + object->GetPath() + " is inactive.");
        return {};
    }
    hasRoutines = true;
    return World::Current().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(hasRoutines, false))
        World::Current().routines.StopAll(*this);
}

void Component::DestroyComponent()
{
    World::Current().doomedComponents.push_back(*this);
}

void Component::Refresh()
{
    const auto isPresent = [this] { return !destroyed && object->IsActiveInHierarchy(); };
    if (!awake && isPresent()) {
        // Set before the call, so that SetEnabled() inside Awake() refreshes at once without
        // waking it twice.
        awake = true;
        Log::Guard([this] { Awake(); });
    }
    if (!isPresent())
        StopAllRoutines();
    if (running == (awake && enabled && isPresent()))
        return;
    running = !running;
    if (running)
        World::Current().Schedule(*this);
    Log::Guard([this] { running ? OnEnable() : OnDisable(); });
}

void Component::TellDestroyed()
{
    if (std::exchange(destroyed, true) || !awake)
        return;
    // With `destroyed` set, this stops the routines and sends any pending OnDisable() before
    // OnDestroy().
    Refresh();
    Log::Guard([this] { OnDestroy(); });
}
