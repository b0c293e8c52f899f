#pragma once

#include "engine/render/gl/Buffer.h"

#include <initializer_list>

/// One input of a vertex shader. Bytes arrive normalised: unsigned ones as 0 to 1, signed ones as -1 to 1.
struct VertexAttribute {
    enum class Type { Float, UnsignedByte, SignedByte };

    unsigned location;
    int components;
    Type type;
    std::size_t offset;
};

/// Says which buffers feed a shader, and draws from them. Every draw call of the game goes through here.
class VertexArray : public GlObject {
public:
    enum class Step { PerVertex, PerInstance };

    VertexArray();
    ~VertexArray();

    void Attach(const Buffer& vertices, std::size_t stride, std::initializer_list<VertexAttribute> attributes,
        Step step = Step::PerVertex);
    void AttachIndices(const Buffer& indices);

    /// Draws `count` indices from `first` on as triangles, with the program in use. Drawing nothing costs no call.
    void DrawTriangles(std::size_t first, std::size_t count, std::size_t instances = 1) const;
};
