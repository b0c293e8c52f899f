/*
 * Holds started routines and steps them until they end. Stopping only marks a routine as expired;
 * Sweep() frees it later, so a routine can stop itself while it is running.
 */
#include "engine/scene/RoutineRunner.h"

#include "base/Log.h"
#include "engine/scene/Component.h"

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

void RunningRoutine::Step()
{
    bool goesOn = false;
    // An exception leaves `goesOn` false, so a routine that throws is stopped.
    if (IsRunning() && owner)
        Log::Guard([&] { goesOn = routine.Step(); });
    if (!goesOn)
        Stop();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine)
{
    RunningRoutine& started = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    started.Step();
    return RoutineHandle(started);
}

void RoutineRunner::StopAll(const Component& owner)
{
    for (const auto& routine : routines) {
        if (routine->owner == &owner)
            routine->Stop();
    }
}

void RoutineRunner::Step()
{
    // A step may start further routines and grow the list, which would invalidate iterators.
    for (std::size_t i = 0; i < routines.size(); ++i)
        routines[i]->Step();
}

void RoutineRunner::Sweep()
{
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}
