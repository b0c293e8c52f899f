/*
 * Runs the game's picture in an SDL window and turns SDL events into device events. Each window
 * event measures the window anew, and the picture's size, the bars around it and the pointer's
 * position all follow from that measurement. A picture that fills the window is drawn straight
 * into it; any other is drawn offscreen and copied between the bars by EndPicture. Events must
 * therefore not be polled between BeginPicture and EndPicture.
 */
#include "platform/desktop/DesktopDisplay.h"

#include "base/Numbers.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

using Type = DeviceEvent::Type;

constexpr PixelSize PhoneSize{540, 1170};

std::optional<DeviceEvent> FromKey(const SDL_KeyboardEvent& event)
{
    // Scancodes stand for places on the keyboard, so A and D stay side by side in the same spots
    // on any layout. Holding a key down gives one event, as repeats are dropped.
    constexpr std::pair<SDL_Scancode, Key> Keys[] = {{SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_D, Key::D}, {SDL_SCANCODE_Q, Key::Q},
        {SDL_SCANCODE_RETURN, Key::Enter}};
    for (const auto& [code, key] : Keys) {
        if (event.keysym.scancode == code && !event.repeat)
            return DeviceEvent{.type = Type::KeyDown, .key = key};
    }
    return std::nullopt;
}

std::optional<DeviceEvent> FromWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return DeviceEvent{Type::Pause};
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return DeviceEvent{Type::Resume};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return DeviceEvent{Type::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return DeviceEvent{Type::FocusLost};
    default: return std::nullopt;
    }
}

} // namespace

PixelSize FitPortrait(PixelSize window)
{
    // Width is settled first, then height is cut to 21:9 of it. A window of 1920x1080 gives
    // 810x1080, with bars at the sides; 300x1000 gives 300x700, with bars above and below. The
    // lower bounds of 1 keep the picture from being empty even for a window of 0x0.
    const int width = std::clamp(window.height * 3 / 4, 1, std::max(window.width, 1));
    return {width, std::clamp(window.height, 1, width * 21 / 9)};
}

DesktopDisplay::DesktopDisplay()
    : window(PhoneSize, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
{
    // With no desktop SDL falls back to a window that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("There is no display to open a window on.");
    // Lets the click that gives the window focus count as a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL turns the screen saver off by default.
    SDL_EnableScreenSaver();
    SDL_StopTextInput();
    // The window is still hidden here, so it appears at its final size and place. Measuring comes
    // last, to read the size that it really got.
    FitDesktop();
    SDL_ShowWindow(window.Get());
    Measure();
}

std::optional<DeviceEvent> DesktopDisplay::PollEvent()
{
    // Events that mean nothing to the game are skipped, so an empty result means that the queue is
    // empty, not that one event was ignored.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<DeviceEvent> translated = Translate(event))
            return translated;
    }
    return std::nullopt;
}

void DesktopDisplay::WaitForEvent(double seconds)
{
    // With a null pointer SDL leaves the event in the queue, where PollEvent finds it.
    SDL_WaitEventTimeout(nullptr, ToInt(seconds * 1000));
}

void DesktopDisplay::BringToFront()
{
    if (SDL_GetWindowFlags(window.Get()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window.Get());
    SDL_RaiseWindow(window.Get());
}

void DesktopDisplay::SetVerticalSync(bool on)
{
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void DesktopDisplay::BeginPicture()
{
    if (GetSize() == windowSize) {
        // Without bars the offscreen picture is dropped, which is also how EndPicture knows that
        // there is nothing to copy.
        picture.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (!picture || picture->GetSize() != GetSize())
        picture.emplace(GetSize());
    picture->Bind();
}

void DesktopDisplay::EndPicture()
{
    if (picture)
        picture->CopyToWindow(GetBars().width, GetBars().height);
    SDL_GL_SwapWindow(window.Get());
}

void DesktopDisplay::FitDesktop()
{
    SDL_SetWindowMinimumSize(window.Get(), PhoneSize.width / 2, PhoneSize.height / 3);
    SDL_Rect desktop;
    // The window then keeps the size it was created with.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.Get()), &desktop) != 0)
        return;
    // On a low screen the window gets squatter, down to 9:16, before it gets narrower.
    constexpr int TitleBar = 60;
    const int height = std::min(PhoneSize.height, desktop.h - TitleBar);
    // A usable height of 768 leaves 708 and a width of 398; one of 1040 leaves 980, where 9:16
    // would allow 551 and the phone's 540 wins.
    SDL_SetWindowSize(window.Get(), std::min(PhoneSize.width, height * 9 / 16), height);
    SDL_SetWindowPosition(window.Get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void DesktopDisplay::Measure()
{
    int points = 0;
    SDL_GetWindowSize(window.Get(), &points, nullptr);
    SDL_GL_GetDrawableSize(window.Get(), &windowSize.width, &windowSize.height);
    // SDL gives window sizes and mouse positions in points, but the picture is in pixels: 540
    // points drawn with 1080 pixels give 2. The lower bound of 1 avoids a division by zero.
    pixelsPerPoint = static_cast<float>(windowSize.width) / static_cast<float>(std::max(points, 1));
}

std::optional<DeviceEvent> DesktopDisplay::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return DeviceEvent{Type::Quit};
    case SDL_KEYDOWN: return FromKey(event.key);
    // Measured before the event is translated, so a resize takes effect although FromWindow
    // returns nothing for it.
    case SDL_WINDOWEVENT: Measure(); return FromWindow(event.window);
    // Sent whether or not a button is held down.
    case SDL_MOUSEMOTION: return AtPointer(Type::TouchMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return AtPointer(event.button.state ? Type::TouchDown : Type::TouchUp, event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: {
        DeviceEvent turn = AtPointer(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        turn.wheel = event.wheel.preciseY;
        return turn;
    }
    default: return std::nullopt;
    }
}

DeviceEvent DesktopDisplay::AtPointer(Type type, int x, int y) const
{
    const PixelSize bars = GetBars();
    // Takes the middle of the point, scales it to pixels, turns y upwards and removes the bars. In
    // a 1920x1080 window at scale 1 the bars are 555 and 0, so (960, 100) becomes (405.5, 979.5).
    // Over a bar the result lies outside the picture, such as a negative x.
    return {
        type, (x + 0.5f) * pixelsPerPoint - bars.width, windowSize.height - (y + 0.5f) * pixelsPerPoint - bars.height};
}

PixelSize DesktopDisplay::GetBars() const
{
    // The left and lower bars; when the space left over is odd, the extra pixel falls to the right
    // or the top.
    return {(windowSize.width - GetSize().width) / 2, (windowSize.height - GetSize().height) / 2};
}
