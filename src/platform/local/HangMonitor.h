#pragma once

#include "platform/local/FileStore.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <thread>

class Heartbeat;

/// A thread that notices when one frame of the thread that made it goes on for too long, and keeps that thread's
/// stack in a file. It counts only time during which it ran itself, so a suspended process or system is no hang.
class HangMonitor {
public:
    static constexpr const char* ReportFile = "hang.txt";

    /// While `armed` is off, nothing counts as a hang. All three must outlive the monitor.
    HangMonitor(const Heartbeat& heartbeat, FileStore& files, const std::atomic<bool>& armed);

    void Start(std::chrono::milliseconds limit);
    void SetTimeout(std::chrono::milliseconds limit) { timeout = limit; }

    /// The last hang's stack, which is then forgotten; empty when there was none.
    std::string TakeReport();

private:
    void Watch(const std::stop_token& stop);
    void Report();

    const Heartbeat& heartbeat;
    FileStore& files;
    const std::atomic<bool>& armed;
    const pthread_t watched = pthread_self();
    std::atomic<std::chrono::milliseconds> timeout;
    std::jthread thread;
};
