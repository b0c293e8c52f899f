#pragma once

#include "base/Ref.h"
#include "engine/scene/Routine.h"

class GameObject;
class Transform;

/// A piece of behaviour on a GameObject, made with GameObject::Add(). An exception out of a callback is logged,
/// and the frame goes on. A constructor cannot reach the object yet; Awake() can.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    GameObject& GetObject() const { return *object; }
    Transform& GetTransform() const;

    /// A disabled component gets no Start, Update or LateUpdate; its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }

    /// True between OnEnable() and OnDisable().
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait at once. It ends when the object is deactivated or destroyed.
    /// On an inactive object it does not start, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component alone at the end of the frame. GetObject().Destroy() removes the whole object.
    void DestroyComponent();

protected:
    /// Once, the first time the object is active in the hierarchy, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update().
    virtual void Start() {}
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only for components that woke. Everything destroyed together is told before any of it is freed.
    virtual void OnDestroy() {}

    // For components that woke and whose object is active.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    /// Makes the callbacks catch up with the state of the component and its object.
    void Refresh();
    void TellDestroyed();

    GameObject* object = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool hasRoutines = false;
    bool scheduled = false;
    // The default callbacks clear these, so that components without per-frame work cost nothing.
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};
