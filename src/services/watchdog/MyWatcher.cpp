/*
 * Stays alive across scenes, sets the hang time-out to 4 s and sends a recorded hang to analytics.
 */
#include "services/watchdog/MyWatcher.h"

#include "engine/scene/GameObject.h"
#include "services/analytics/MyAnalytics.h"
#include "services/watchdog/Watchdog.h"

namespace {

constexpr float HangSeconds = 4;

} // namespace

void MyWatcher::Awake()
{
    GetObject().KeepAcrossScenes();
}

void MyWatcher::Start()
{
    Halvek::Watchdog::Timeout(HangSeconds);
    // The trace is taken before analytics is tested, and is given only once.
    if (std::string trace; Halvek::Watchdog::TryGetStacktrace(trace) && MyAnalytics::Instance)
        MyAnalytics::Instance->LogANR(trace);
}
