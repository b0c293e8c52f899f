#pragma once

#include "platform/DeviceBridge.h"
#include "services/watchdog/IWatchdog.h"

namespace Halvek::Implementations {

/// The watchdog on the device's side of the bridge, whose errors reach the caller.
class AndroidWatchdog : public IWatchdog {
public:
    float Timeout() const override { return _timeout; }
    /// Does nothing before the start.
    void Timeout(float seconds) override;
    void StartWatchdog(float timeout) override;
    std::string GetStacktrace() override;

private:
    float _timeout = 0;
    DeviceHandle _watchdog;
};

} // namespace Halvek::Implementations
