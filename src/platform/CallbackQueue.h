#pragma once

#include "base/Event.h"

/// How the device's services answer later, on the main thread: the application runs what is due early in each frame.
class CallbackQueue {
public:
    /// Runs in the next frame at the earliest, once `delay` seconds of real time have passed.
    void Post(Callback<> callback, double delay = 0);

    /// Runs the due callbacks in the order posted. An exception out of one is logged.
    void RunDue();

    void Clear() { pending.clear(); }

private:
    struct Pending {
        Callback<> callback;
        double due;
    };

    std::vector<Pending> pending;
};
