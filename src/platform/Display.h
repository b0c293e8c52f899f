#pragma once

#include <optional>

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The pixels along each edge that the device covers or cuts off.
struct SafeInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

enum class Key { Left, Right, A, D, Q, Enter };

struct DeviceEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, Wheel, KeyDown, FocusGained, FocusLost, Pause, Resume, Quit };

    Type type;
    /// The pointer, in pixels from the picture's lower left corner.
    float x = 0;
    float y = 0;
    /// Notches that the wheel was turned away from the player.
    float wheel = 0;
    Key key = Key::Left;
};

/// The screen, and the input and life-cycle events that come with it.
class Display {
public:
    virtual ~Display() = default;

    virtual PixelSize GetSize() const = 0;
    virtual SafeInsets GetSafeInsets() const { return {}; }

    /// As if the picture were as wide as a phone.
    virtual float GetDpi() const { return static_cast<float>(GetSize().width) / 2.7f; }

    virtual std::optional<DeviceEvent> PollEvent() = 0;

    /// Sleeps until an event arrives or the time is up.
    virtual void WaitForEvent(double seconds) = 0;

    /// Brings the game back from the background, as opening its notification does.
    virtual void BringToFront() = 0;

    virtual void SetVerticalSync(bool on) = 0;

    /// Leaves an OpenGL ES 3.0 context current, with a framebuffer of GetSize() bound. That framebuffer has no
    /// depth, and need not be number 0. Throws when the device cannot give a context.
    virtual void BeginPicture() = 0;
    virtual void EndPicture() = 0;
};
