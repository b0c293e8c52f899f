/*
 * Opens an SDL window with an OpenGL ES 3.0 context and offers a framebuffer to draw into in its
 * place. GlWindow brings up video, window and context in the order its members are declared and
 * tears them down in reverse. OffscreenPicture makes GL calls from its constructor to its
 * destructor, so it has to be created and destroyed while a context is current.
 */
#include "platform/desktop/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for good. Were it unloaded, nothing would point to that memory any more, and
// the leak checker would report it.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    // SDL's error text is copied here, before unwinding runs SDL clean-up calls that could change
    // it.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* OpenWindow(PixelSize size, unsigned flags)
{
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(
        "Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags | SDL_WINDOW_OPENGL);
    if (!window)
        Fail("Cannot open a window for OpenGL ES 3.0");
    return window;
}

} // namespace

GlWindow::Video::Video()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot reach a display");
}

GlWindow::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(PixelSize size, unsigned flags)
    : window(OpenWindow(size, flags), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext)
{
    // Throwing here still destroys the window and then shuts video down, as those members are
    // complete by now.
    if (!context)
        Fail("Cannot create an OpenGL ES 3.0 context");
}

OffscreenPicture::OffscreenPicture(PixelSize size) : size(size)
{
    glGenRenderbuffers(1, &colors);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenFramebuffers(1, &framebuffer);
    // The attachment below goes to whichever framebuffer is bound. This one stays bound when the
    // constructor is done.
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
}

OffscreenPicture::~OffscreenPicture()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colors);
}

void OffscreenPicture::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void OffscreenPicture::CopyToWindow(int x, int y) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would clip both the clear and the blit. It stays off afterwards, and the
    // window stays the target for drawing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Source and target have the same size, so nothing is scaled: a picture 540 wide at x = 100
    // fills columns 100 to 639.
    glBlitFramebuffer(
        0, 0, size.width, size.height, x, y, x + size.width, y + size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
