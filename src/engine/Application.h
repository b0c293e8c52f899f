#pragma once

#include <memory>
#include <string>

class Platform;
class World;
struct DeviceEvent;

/// One run of the game on a platform: its frames, pauses and end. Making one resets all static state.
class Application {
public:
    enum class Picture { Drawn, Skipped };

    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    /// Tears the world down without saying goodbye; Close() first for an orderly end.
    ~Application();

    static Application& Current();
    static std::string GetVersion();

    /// Runs frames at the target rate until the game is told to quit, then closes it.
    void Run();

    /// Takes the device's events and, unless paused, runs one frame.
    void Frame(Picture picture);

    /// Draws things as they stand.
    void Draw();

    /// Pauses, quits and tears down, in that order. The preferences are flushed after the first and the last.
    void Close();

    /// Makes Run() return after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }
    bool IsPaused() const { return paused; }
    bool IsFocused() const { return focused; }

    int targetFrameRate = 60;
    void SetVSyncCount(int count);

private:
    struct Renderers;

    void TakeEvents();
    void Handle(const DeviceEvent& event);
    void SetPaused(bool value);
    void SetFocused(bool value);
    void FlushPreferences();

    Platform& platform;
    std::unique_ptr<World> world;
    std::unique_ptr<Renderers> renderers;
    bool paused = false;
    bool focused = true;
    bool quitting = false;
};
