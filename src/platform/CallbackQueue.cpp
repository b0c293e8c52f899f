/*
 * Holds callbacks until their real-time deadline and runs the due ones in a batch.
 */
#include "platform/CallbackQueue.h"

#include "base/Log.h"
#include "base/time/Clock.h"

void CallbackQueue::Post(Callback<> callback, double delay)
{
    pending.push_back({std::move(callback), Clock::RealTime() + delay});
}

void CallbackQueue::RunDue()
{
    // Due entries leave the queue before any runs, so a callback may post or clear without
    // disturbing the loop, and what it posts waits for the next call.
    std::vector<Callback<>> due;
    std::erase_if(pending, [&due, now = Clock::RealTime()](const Pending& entry) {
        if (entry.due <= now)
            due.push_back(entry.callback);
        return entry.due <= now;
    });
    for (const Callback<>& callback : due)
        Log::Guard(callback);
}
