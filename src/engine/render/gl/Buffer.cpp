/*
 * Owns one buffer object and fills it whole or in part. Each write goes through Bind, which leaves
 * no vertex array bound, so a draw has to bind its own afterwards.
 */
#include "engine/render/gl/Buffer.h"

#include <GLES3/gl3.h>

Buffer::Buffer(Kind kind, Usage usage) : kind(kind), usage(usage)
{
    glGenBuffers(1, &name);
}

Buffer::~Buffer()
{
    glDeleteBuffers(1, &name);
}

void Buffer::Write(std::size_t offset, std::span<const std::byte> bytes)
{
    // This cannot enlarge the buffer: offset and size must lie within what Store last set aside.
    glBufferSubData(Bind(), static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void Buffer::Store(const void* data, std::size_t size)
{
    glBufferData(Bind(), static_cast<GLsizeiptr>(size), data, usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

unsigned Buffer::Bind() const
{
    // Binding indices would otherwise rewire whichever vertex array drew last.
    glBindVertexArray(0);
    const GLenum target = kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    glBindBuffer(target, name);
    return target;
}
