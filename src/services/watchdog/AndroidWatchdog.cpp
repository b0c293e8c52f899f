/*
 * Forwards the watchdog's calls over the bridge to an object on the device, which takes its times
 * in milliseconds: 9 s goes out as 9000. The time-out is also kept here, so reading it needs no
 * call.
 */
#include "services/watchdog/AndroidWatchdog.h"

#include "base/Numbers.h"
#include "platform/Platform.h"
#include "platform/services/WatchdogClasses.h"

namespace Halvek::Implementations {
namespace {

std::int64_t ToMilliseconds(float seconds)
{
    return ToInt<std::int64_t>(seconds * 1000);
}

} // namespace

void AndroidWatchdog::Timeout(float seconds)
{
    if (!_watchdog)
        return;
    _watchdog->Call("setTimeout", {ToMilliseconds(seconds)});
    // Stored only after the call, so an error leaves the old value in place.
    _timeout = seconds;
}

void AndroidWatchdog::StartWatchdog(float timeout)
{
    _timeout = timeout;
    const DeviceBridge& bridge = *Platform::Current().bridge;
    const auto activity = bridge.GetClass(PlayerClass)->Call<DeviceHandle>("currentActivity");
    _watchdog = bridge.NewObject(WatchdogClass);
    _watchdog->Call("setContext", {activity});
    _watchdog->Call("startWatchdog", {ToMilliseconds(timeout)});
}

std::string AndroidWatchdog::GetStacktrace()
{
    return _watchdog ? _watchdog->Call<std::string>("getStacktrace") : std::string();
}

} // namespace Halvek::Implementations
