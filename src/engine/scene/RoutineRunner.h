#pragma once

#include "engine/scene/Routine.h"

#include <vector>

class Component;

/// A started routine. It expires when it ends or is stopped, and is freed once nothing can be running it.
class RunningRoutine final : public Trackable {
public:
    RunningRoutine(Component& owner, Routine routine);

    void Step();
    void Stop() { Expire(); }
    bool IsRunning() const { return GetLifetime().IsAlive(); }

    const Ref<Component> owner;

private:
    Routine routine;
};

/// Steps the routines of all components, oldest first.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Step();

    /// Frees ended routines. None may be running.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};
