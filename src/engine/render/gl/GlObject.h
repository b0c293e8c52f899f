#pragma once

/// Owns the name of one OpenGL object. Every such object is made and destroyed while the context is current.
class GlObject {
public:
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned Name() const { return name; }

protected:
    GlObject() = default;
    ~GlObject() = default;

    unsigned name = 0;
};
