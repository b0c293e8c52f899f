#pragma once

#include "platform/desktop/GlWindow.h"

union SDL_Event;

/// The largest portrait picture, from 9:21 to 3:4, that fits a window.
PixelSize FitPortrait(PixelSize window);

/// A resizable window that stands in for a phone: the mouse is a finger, minimising pauses, and closing it,
/// SIGINT and SIGTERM quit.
class DesktopDisplay : public Display {
public:
    DesktopDisplay();

    PixelSize GetSize() const override { return FitPortrait(windowSize); }
    std::optional<DeviceEvent> PollEvent() override;
    void WaitForEvent(double seconds) override;
    void BringToFront() override;
    void SetVerticalSync(bool on) override;
    void BeginPicture() override;
    void EndPicture() override;

private:
    void FitDesktop();
    void Measure();
    std::optional<DeviceEvent> Translate(const SDL_Event& event);
    DeviceEvent AtPointer(DeviceEvent::Type type, int x, int y) const;
    PixelSize GetBars() const;

    GlWindow window;
    PixelSize windowSize;
    float pixelsPerPoint = 1;
    /// Only while the window has bars.
    std::optional<OffscreenPicture> picture;
};
