/*
 * Stands in for a screen: events come from a queue and pictures go into an offscreen buffer. The
 * first BeginPicture opens a hidden window for its GL context, and later ones reuse it.
 * SavePicture reads back the buffer that was last drawn, so it needs a picture to have been begun.
 */
#include "platform/headless/HeadlessDisplay.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

void HeadlessDisplay::SavePicture(const std::filesystem::path& file) const
{
    // Throws std::bad_optional_access when there has been no picture yet.
    const auto [width, height] = picture.value().GetSize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    picture->Bind();
    // OpenGL counts rows from the bottom and a PNG from the top. For a height of 1170, row 0 is
    // read from y = 1169.
    for (int row = 0; row < height; ++row)
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[std::size_t(row) * width]);
    // On a little-endian machine the top byte is alpha. Filling it makes the PNG opaque, whatever
    // blending left there.
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xFF000000;

    // The surface borrows the pixels instead of copying them, so they have to outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

std::optional<DeviceEvent> HeadlessDisplay::PollEvent()
{
    if (events.empty())
        return std::nullopt;
    const DeviceEvent event = events.front();
    events.pop_front();
    return event;
}

void HeadlessDisplay::BringToFront()
{
    Send({DeviceEvent::Type::Resume});
    Send({DeviceEvent::Type::FocusGained});
}

void HeadlessDisplay::BeginPicture()
{
    if (!window) {
        // SDL chooses its video driver when GlWindow starts video, so the hints have to be in
        // place before that.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        window.emplace(PixelSize{16, 16}, SDL_WINDOW_HIDDEN);
    }
    // The size is public and may change between pictures; the buffer is rebuilt only when it did.
    if (!picture || picture->GetSize() != size)
        picture.emplace(size);
    picture->Bind();
}

void HeadlessDisplay::EndPicture()
{
    glFinish();
}
