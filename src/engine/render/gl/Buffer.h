#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <span>

/// Vertices or 32-bit indices on the graphics device.
class Buffer : public GlObject {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, Stream };

    Buffer(Kind kind, Usage usage);
    ~Buffer();

    /// Replaces the content with the elements of a vector, array or span.
    template <typename Range>
    void Upload(const Range& elements)
    {
        const auto bytes = std::as_bytes(std::span(elements));
        Store(bytes.data(), bytes.size());
    }

    /// Drops the content and makes room for `size` bytes, to be filled by Write.
    void Allocate(std::size_t size) { Store(nullptr, size); }
    void Write(std::size_t offset, std::span<const std::byte> bytes);

private:
    void Store(const void* data, std::size_t size);
    unsigned Bind() const;

    Kind kind;
    Usage usage;
};
