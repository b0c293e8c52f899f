#pragma once

#include <string>

namespace Halvek {

/// Records the main thread's stack when it hangs for longer than a time-out, given in seconds.
class IWatchdog {
public:
    virtual ~IWatchdog() = default;

    virtual float Timeout() const = 0;
    virtual void Timeout(float seconds) = 0;
    virtual void StartWatchdog(float timeout) = 0;
    /// Empty when there is no hang to report.
    virtual std::string GetStacktrace() = 0;
};

} // namespace Halvek
