#include "platform/local/HangMonitor.h"

#include "base/Diagnostics.h"
#include "platform/Heartbeat.h"

#include <array>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <system_error>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto LookInterval = 100ms;
// CaptureStack, the handler and the system's return from it.
constexpr std::size_t HandlerFrames = 3;

std::array<std::uintptr_t, 48> frames;
std::atomic<std::size_t> depth;

// Only a thread itself can walk its stack, so the watched one is interrupted to do it.
void CaptureOnSignal(int)
{
    const int error = errno;
    depth = CaptureStack(frames);
    errno = error;
}

void InstallHandler()
{
    // The first capture loads the unwinder, which a signal handler must not do.
    CaptureStack(frames);
    struct sigaction action {};
    action.sa_handler = CaptureOnSignal;
    action.sa_flags = SA_RESTART;
    sigaction(SIGRTMIN, &action, nullptr);
}

std::string DescribeThread(pthread_t thread)
{
    depth = 0;
    pthread_kill(thread, SIGRTMIN);
    for (int tries = 0; depth == 0 && tries < 200; ++tries)
        std::this_thread::sleep_for(10ms);
    if (depth <= HandlerFrames)
        return "  (the thread did not answer)\n";
    return DescribeStack(std::span(frames).first(depth).subspan(HandlerFrames));
}

/// False when told to stop.
bool Sleep(const std::stop_token& stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    return !std::condition_variable_any().wait_for(lock, stop, LookInterval, [&] { return stop.stop_requested(); });
}

} // namespace

HangMonitor::HangMonitor(const Heartbeat& heartbeat, FileStore& files, const std::atomic<bool>& armed)
    : heartbeat(heartbeat), files(files), armed(armed)
{
}

void HangMonitor::Start(std::chrono::milliseconds limit)
{
    SetTimeout(limit);
    if (thread.joinable())
        return;
    InstallHandler();
    thread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

std::string HangMonitor::TakeReport()
{
    std::string report = files.Read(ReportFile).value_or("");
    try {
        files.Remove(ReportFile);
    } catch (const std::system_error&) {
        // Better told twice than never.
    }
    return report;
}

void HangMonitor::Watch(const std::stop_token& stop)
{
    std::uint64_t lastSeen = Heartbeat::Resting;
    std::uint64_t lastReported = Heartbeat::Resting;
    auto stalled = 0ms;
    while (Sleep(stop)) {
        const std::uint64_t frame = armed ? heartbeat.GetFrame() : Heartbeat::Resting;
        const bool stuck = std::exchange(lastSeen, frame) == frame && frame != Heartbeat::Resting;
        stalled = stuck ? stalled + LookInterval : 0ms;
        if (stuck && stalled >= timeout.load() && std::exchange(lastReported, frame) != frame)
            Report();
    }
}

void HangMonitor::Report()
{
    const std::string heading = "The main thread stalled for " + std::to_string(timeout.load().count()) + " ms\n";
    try {
        files.Write(ReportFile, heading + DescribeThread(watched));
    } catch (const std::system_error&) {
        // The log belongs to the thread that hangs.
    }
}
