#pragma once

#include "platform/desktop/GlWindow.h"

#include <deque>
#include <filesystem>

/// A screen that nobody sees, with events that its owner sends. It needs graphics only once a picture is drawn.
class HeadlessDisplay : public Display {
public:
    PixelSize size{540, 1170};
    SafeInsets insets;

    void Send(const DeviceEvent& event) { events.push_back(event); }

    /// Writes the last picture as a PNG. Throws when that fails.
    void SavePicture(const std::filesystem::path& file) const;

    PixelSize GetSize() const override { return size; }
    SafeInsets GetSafeInsets() const override { return insets; }
    std::optional<DeviceEvent> PollEvent() override;
    void WaitForEvent(double) override {}
    void BringToFront() override;
    void SetVerticalSync(bool) override {}
    void BeginPicture() override;
    /// Returns when the picture is complete, so that it can be timed.
    void EndPicture() override;

private:
    std::deque<DeviceEvent> events;
    std::optional<GlWindow> window;
    std::optional<OffscreenPicture> picture;
};
