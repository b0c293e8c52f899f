/*
 * Checks that a stalled main thread is detected, kept in a file and sent as one ANR event at a
 * later start, and that pauses are not taken for hangs. The monitor measures real time, so these
 * tests sleep, unlike those that just move the simulated clock. The last test replaces the device
 * class to see which calls reach it.
 */
#include "platform/DeviceBridge.h"
#include "platform/local/HangMonitor.h"
#include "platform/services/WatchdogClasses.h"
#include "services/ServicesTest.h"
#include "services/watchdog/MyWatcher.h"
#include "services/watchdog/Watchdog.h"

namespace {

using namespace std::chrono_literals;
namespace Watchdog = Halvek::Watchdog;

class WatchdogTest : public ServicesTest {
protected:
    void StartWatcher()
    {
        Watchdog::Start();
        Make<MyWatcher>();
        Step();
    }

    bool HasReport() { return Files().GetSize(HangMonitor::ReportFile) > 0; }
};

// Must not be inlined, as the hang test looks for this name in the reported stack. It gives up
// after 30 seconds (3,000 times 10 ms).
[[gnu::noinline]] void StallUntil(const std::function<bool()>& done)
{
    for (int tries = 0; tries < 3000 && !done(); ++tries)
        std::this_thread::sleep_for(10ms);
}

TEST_F(WatchdogTest, AHangIsReportedOnceAtTheNextStartWithItsFunction)
{
    StartWatcher();
    Watchdog::Timeout(0.2f);
    Force("watchdog", "on");
    // Runs on the main thread during the next step and blocks it until the monitor has written its
    // report.
    platform.callbacks.Post({*this, [this] { StallUntil([this] { return HasReport(); }); }});
    Step();
    Force("watchdog", "off");
    EXPECT_THAT(Events("ANR"), IsEmpty());
    // The first start sends the report and uses it up, so the second must add nothing.
    for (int start = 0; start < 2; ++start) {
        Restart();
        StartWatcher();
    }
    ASSERT_THAT(Events("ANR"), SizeIs(1));
    EXPECT_THAT(Events("ANR")[0].value("stacktrace", ""), testing::HasSubstr("StallUntil"));
}

TEST_F(WatchdogTest, APauseOrAJumpOfTheClockIsNoHang)
{
    StartWatcher();
    Watchdog::Timeout(0.3f);
    platform.GetDisplay().Send({DeviceEvent::Type::Pause});
    Step();
    Force("watchdog", "on");
    Step(3600);
    // More than twice the timeout passes in real time while the application is paused.
    std::this_thread::sleep_for(700ms);
    EXPECT_FALSE(HasReport());
}

TEST_F(WatchdogTest, TheDeviceHearsOfTheStartAndOfRealChangesOnly)
{
    std::vector<std::string> calls;
    DeviceObject::Methods methods;
    for (const std::string name : {"setContext", "startWatchdog", "setTimeout", "getStacktrace"}) {
        methods[name] = [&calls, name](const DeviceArguments& arguments) {
            // Notes the first argument if it is an integer, so a timeout shows up in milliseconds.
            const auto* number = arguments.empty() ? nullptr : std::get_if<std::int64_t>(&arguments[0]);
            calls.push_back(number ? fmt::format("{} {}", name, *number) : name);
            return DeviceValue();
        };
    }
    platform.bridge->RegisterClass(
        WatchdogClass, {{DeviceBridge::Constructor, [&](auto&) { return DeviceObject::Create(methods); }}});

    std::string trace;
    EXPECT_FALSE(Watchdog::TryGetStacktrace(trace));
    Watchdog::Timeout(1);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("[Watchdog] Not started."));
    Watchdog::Start();
    StartWatcher();
    Watchdog::Timeout(4.005f);
    Watchdog::Timeout(4.5f);
    // The second Start adds no call. The timeout of 4.005 is too close to the 4 already set to be
    // passed on, while 4.5 is sent as 4500.
    EXPECT_THAT(
        calls, ElementsAre("setContext", "startWatchdog 9000", "setTimeout 4000", "getStacktrace", "setTimeout 4500"));
    EXPECT_THAT(Events("ANR"), IsEmpty());
}

} // namespace
