/*
 * Holds the application's one watchdog and passes calls on to it. Before Start() has made it,
 * Timeout() logs an error and TryGetStacktrace() gives an empty text and false.
 */
#include "services/watchdog/Watchdog.h"

#include "base/AppState.h"
#include "base/Log.h"
#include "engine/scene/World.h"
#include "services/watchdog/AndroidWatchdog.h"

#include <cmath>

namespace Halvek::Watchdog {
namespace {

constexpr float StartTimeout = 9;
constexpr float TimeoutTolerance = 0.01f;

struct State : Trackable {
    std::unique_ptr<IWatchdog> _watchdog;
};

AppState<State> state;

} // namespace

void StartAfterFirstScene()
{
    World::Current().FirstSceneLoaded.Add(*state, [] { Start(); });
}

void Start()
{
    if (state->_watchdog)
        return;
    state->_watchdog = std::make_unique<Implementations::AndroidWatchdog>();
    state->_watchdog->StartWatchdog(StartTimeout);
}

void Timeout(float seconds)
{
    if (!state->_watchdog)
        Log::Error("[Watchdog] Not started.");
    else if (std::abs(seconds - state->_watchdog->Timeout()) > TimeoutTolerance)
        state->_watchdog->Timeout(seconds);
}

bool TryGetStacktrace(std::string& stacktrace)
{
    stacktrace = state->_watchdog ? state->_watchdog->GetStacktrace() : std::string();
    return !stacktrace.empty();
}

} // namespace Halvek::Watchdog
