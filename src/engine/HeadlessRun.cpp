/*
 * An application is played by hand here, without real time passing. Input is queued on the
 * headless display and takes effect in the next Step(), which moves the manual clock and runs one
 * undrawn frame. Gestures and absences are sequences of the two. Launch() must come before
 * whatever runs a frame, as Application::Current() throws without one.
 */
#include "engine/HeadlessRun.h"

#include "platform/local/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <thread>

using Type = DeviceEvent::Type;

namespace {

Notification GetScheduledNotification(const HeadlessPlatform& platform)
{
    const auto& scheduled = platform.GetNotifications().GetScheduled();
    if (scheduled.empty())
        throw std::runtime_error("No notification is scheduled.");
    return scheduled.front().notification;
}

} // namespace

HeadlessRun::HeadlessRun(const std::filesystem::path& dataDirectory) : platform(dataDirectory)
{
    Log::MessageReceived().Add(*this, [this](const LogEntry& entry) { log.push_back(entry); });
}

void HeadlessRun::Launch()
{
    // The old application must be gone before the new one is made. Left to the assignment, its
    // destructor would run afterwards and clear the new one's static state and Current().
    Kill();
    application = std::make_unique<Application>(platform);
}

void HeadlessRun::Close()
{
    if (application)
        application->Close();
    application.reset();
}

void HeadlessRun::Kill()
{
    if (!application)
        return;
    // A crash saves nothing, so what the teardown flushes goes nowhere.
    platform.preferences = std::make_unique<Preferences>(std::make_shared<MemoryPreferenceStorage>());
    application.reset();
    platform.ReloadPreferences();
}

void HeadlessRun::Step(double seconds)
{
    // Wall clock and real time move by the full amount, but game time gains at most MaxDeltaTime
    // per frame. Long waits therefore need many steps, as Wait() makes them.
    platform.GetTime().Advance(seconds);
    Application::Current().Frame(Application::Picture::Skipped);
}

void HeadlessRun::Wait(double seconds, double frameSeconds)
{
    // Part of a frame counts as a whole one: 0.11 s takes 4 frames. The small deduction keeps a
    // quotient that rounding left just above 3 from becoming 4.
    for (auto frames = ToInt<long>(std::ceil(seconds / frameSeconds - 1e-6)); frames > 0; --frames)
        Step(frameSeconds);
}

bool HeadlessRun::WaitUntil(const std::function<bool()>& done, double limitSeconds)
{
    // The condition is asked before the first frame and once more after the last, before the time
    // limit is looked at.
    for (double waited = 0; !done(); waited += FrameSeconds) {
        if (waited >= limitSeconds)
            return false;
        Step();
    }
    return true;
}

void HeadlessRun::Tap(Vec2 point)
{
    Send(Type::TouchDown, point);
    Step();
    Send(Type::TouchUp, point);
    Step();
}

void HeadlessRun::Drag(Vec2 from, Vec2 to, double seconds)
{
    Send(Type::TouchDown, from);
    // The default 0.3 s makes 9 frames, each moving a ninth of the way. The last move lands on the
    // target and is handled in the same frame as the release.
    const int frames = std::max(1, ToInt(std::round(seconds / FrameSeconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        Send(Type::TouchMove, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Send(Type::TouchUp, to);
    Step();
}

void HeadlessRun::PressKey(Key key)
{
    platform.GetDisplay().Send({.type = Type::KeyDown, .key = key});
    Step();
}

void HeadlessRun::Away(double seconds)
{
    Send(Type::FocusLost);
    Send(Type::Pause);
    Step(0);
    platform.GetTime().unixTime += seconds;
    // Real time never goes back, so only the wall clock follows a negative absence.
    platform.GetTime().real += std::max(seconds, 0.0);
    Send(Type::Resume);
    Send(Type::FocusGained);
    Step(0);
}

void HeadlessRun::ReturnThroughNotification()
{
    const auto fireTime = static_cast<double>(GetScheduledNotification(platform).fireTime);
    Send(Type::FocusLost);
    Send(Type::Pause);
    Step(0);
    // Rounded up to whole seconds, so the wall clock reaches the fire time or passes it: 9.6 s to
    // go becomes 10. If it is already past, time stays put.
    Step(std::max(std::ceil(fireTime - platform.GetTime().unixTime), 0.0));
    platform.GetNotifier().Open();
    Step(0);
}

void HeadlessRun::MarkLaunchedFromNotification()
{
    platform.GetNotifications().Respond(GetScheduledNotification(platform));
}

void HeadlessRun::Hang(double seconds)
{
    const bool wasWatching = platform.outcomes.watchdog.exchange(true);
    // The callback runs inside the next frame and sleeps in true time, while the manual clock
    // moves on by just one FrameSeconds. A paused application would not get as far as running it.
    platform.callbacks.Post(
        {*this, [seconds] { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }});
    Step();
    platform.outcomes.watchdog = wasWatching;
}

void HeadlessRun::Shot(const std::filesystem::path& file)
{
    Application::Current().Draw();
    platform.GetDisplay().SavePicture(file);
}

std::vector<std::string> HeadlessRun::GetErrors() const
{
    std::vector<std::string> errors;
    for (const LogEntry& entry : log) {
        if (entry.level >= LogLevel::Error)
            errors.push_back(entry.stack.empty() ? entry.text : entry.text + "\n" + entry.stack);
    }
    return errors;
}

void HeadlessRun::Send(Type type, Vec2 point)
{
    platform.GetDisplay().Send({type, point.x, point.y});
}
