#pragma once

#include <string>

/// The application's one hang watchdog. Once started, it runs to the end.
namespace Halvek::Watchdog {

/// Calls Start() when the first scene has loaded.
void StartAfterFirstScene();

/// With a time-out of 9 s. Only the first call does anything.
void Start();

/// In seconds. Before the start it only logs an error.
void Timeout(float seconds);

/// Gives the stack of a recorded hang, once. False before the start.
bool TryGetStacktrace(std::string& stacktrace);

} // namespace Halvek::Watchdog
