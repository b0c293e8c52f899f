#pragma once

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/math/Math.h"
#include "platform/headless/HeadlessPlatform.h"

/// An application on the headless platform, driven by hand: what tests and the playtest tool stand on.
/// Points are screen pixels, y up.
class HeadlessRun : public Trackable {
public:
    static constexpr double FrameSeconds = 1.0 / 30;

    explicit HeadlessRun(const std::filesystem::path& dataDirectory = {});

    HeadlessPlatform platform;
    /// Everything logged since it was last cleared.
    std::vector<LogEntry> log;

    /// Makes a new application with an empty world. One that still runs dies as in a crash.
    void Launch();
    /// Ends the application as closing its window does.
    void Close();
    /// Ends the application as a crash does: only what was flushed remains.
    void Kill();
    bool IsRunning() const { return application != nullptr; }

    /// Runs one undrawn frame.
    void Step(double seconds = FrameSeconds);
    void Wait(double seconds, double frameSeconds = FrameSeconds);
    /// Runs frames until `done` holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& done, double limitSeconds = 30);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void PressKey(Key key);

    /// Pauses, moves the wall clock (back, when negative), and resumes.
    void Away(double seconds);

    // Both throw when no notification is scheduled.
    /// Stays away until the scheduled notification is shown, and comes back by opening it.
    void ReturnThroughNotification();
    /// Takes it that the application that was just launched was opened from the scheduled notification.
    void MarkLaunchedFromNotification();

    /// Makes the next frame take that long on the machine's own clock, with the watchdog looking.
    void Hang(double seconds);

    /// Draws things as they stand into a PNG.
    void Shot(const std::filesystem::path& file);

    /// The texts of the logged errors and exceptions.
    std::vector<std::string> GetErrors() const;

private:
    void Send(DeviceEvent::Type type, Vec2 point = {});

    std::unique_ptr<Application> application;
};
