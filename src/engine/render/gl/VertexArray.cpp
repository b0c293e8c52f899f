/*
 * Records how buffers feed the inputs of a shader and issues indexed, instanced draws while
 * counting them. Attach and AttachIndices store their settings in the vertex array, so
 * DrawTriangles only has to bind that. Indices must be attached before anything is drawn.
 */
#include "engine/render/gl/VertexArray.h"

#include "engine/render/gl/DrawStatistics.h"

#include <GLES3/gl3.h>

namespace {

GLenum ToGl(VertexAttribute::Type type)
{
    switch (type) {
    case VertexAttribute::Type::UnsignedByte: return GL_UNSIGNED_BYTE;
    case VertexAttribute::Type::SignedByte: return GL_BYTE;
    default: return GL_FLOAT;
    }
}

/// OpenGL takes offsets into buffers as pointers.
const void* AsPointer(std::size_t offset)
{
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

VertexArray::VertexArray()
{
    glGenVertexArrays(1, &name);
}

VertexArray::~VertexArray()
{
    glDeleteVertexArrays(1, &name);
}

void VertexArray::Attach(
    const Buffer& vertices, std::size_t stride, std::initializer_list<VertexAttribute> attributes, Step step)
{
    glBindVertexArray(name);
    // Each attribute pointer below remembers the buffer bound at that time, so this must come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // Bytes are normalised and floats pass unchanged: an unsigned 255 arrives as 1.
        glVertexAttribPointer(attribute.location, attribute.components, ToGl(attribute.type),
            attribute.type != VertexAttribute::Type::Float, static_cast<GLsizei>(stride), AsPointer(attribute.offset));
        glVertexAttribDivisor(attribute.location, step == Step::PerInstance ? 1 : 0);
    }
}

void VertexArray::AttachIndices(const Buffer& indices)
{
    glBindVertexArray(name);
    // The index binding is part of the vertex array's state, so the array must be bound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
}

void VertexArray::DrawTriangles(std::size_t first, std::size_t count, std::size_t instances) const
{
    if (count == 0 || instances == 0)
        return;
    glBindVertexArray(name);
    // The start is given in bytes: a first index of 6 becomes an offset of 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
        AsPointer(first * sizeof(GLuint)), static_cast<GLsizei>(instances));
    ++DrawStatistics::current.drawCalls;
    // 36 indices in 10 instances count as 120 triangles, but as one call.
    DrawStatistics::current.triangles += count / 3 * instances;
}
