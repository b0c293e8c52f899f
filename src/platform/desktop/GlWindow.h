#pragma once

#include "platform/Display.h"

#include <memory>

struct SDL_Window;

/// An SDL window whose OpenGL ES 3.0 context is current.
class GlWindow {
public:
    /// Throws with SDL's reason when there is no window or no context to be had.
    GlWindow(PixelSize size, unsigned flags);

    SDL_Window* Get() const { return window.get(); }

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

/// A colour buffer to draw into instead of the window.
class OffscreenPicture {
public:
    explicit OffscreenPicture(PixelSize size);
    OffscreenPicture(const OffscreenPicture&) = delete;
    ~OffscreenPicture();

    PixelSize GetSize() const { return size; }
    void Bind() const;

    /// Copies it into the window with its lower left corner at (x, y), and blacks out the rest.
    void CopyToWindow(int x, int y) const;

private:
    PixelSize size;
    unsigned framebuffer = 0;
    unsigned colors = 0;
};
