/*
 * Creates off-screen framebuffers, either with renderbuffers of their own or around a texture, and
 * copies their colours elsewhere. Both constructors generate the names, bind, attach and then
 * check for completeness, and they leave the new framebuffer bound with its viewport set. Whoever
 * was drawing elsewhere must bind that target again.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

Framebuffer::Framebuffer(int width, int height, int samples) : width(width), height(height)
{
    GLint alphaBits = 0;
    GLint mostSamples = 0;
    // This describes the framebuffer bound at the moment, so it has to be asked before Bind
    // switches to the new one.
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // Asking for 8 samples where the device offers 4 gives 4. Colour and depth get the same
        // number, as completeness demands.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    glGenFramebuffers(1, &name);
    glGenRenderbuffers(2, renderbuffers.data());
    Bind();
    attach(renderbuffers[0], alphaBits > 0 ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(renderbuffers[1], GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    RequireComplete();
}

Framebuffer::Framebuffer(const Texture& texture, Into into) : width(texture.Width()), height(texture.Height())
{
    glGenFramebuffers(1, &name);
    Bind();
    const GLenum attachment = into == Into::Colors ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    // Drawing colours needs a depth buffer for hidden surfaces; a depth texture already is one.
    if (into == Into::Colors) {
        glGenRenderbuffers(1, renderbuffers.data());
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[0]);
    }
    RequireComplete();
}

Framebuffer::~Framebuffer()
{
    Release();
}

unsigned Framebuffer::GetBound()
{
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    return static_cast<unsigned>(bound);
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    // The viewport belongs to the context and not to the framebuffer, so it would otherwise keep
    // the size of the last target.
    glViewport(0, 0, width, height);
}

void Framebuffer::ResolveInto(unsigned target) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the target bound for both reading and drawing, but does not touch the viewport.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void Framebuffer::RequireComplete()
{
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return;
    // A constructor that throws never gets to its destructor, so the names are freed here.
    Release();
    throw std::runtime_error("The graphics device cannot draw into an off-screen picture");
}

void Framebuffer::Release()
{
    glDeleteFramebuffers(1, &name);
    // Slots that were never filled hold 0, which OpenGL ignores when deleting.
    glDeleteRenderbuffers(2, renderbuffers.data());
}
