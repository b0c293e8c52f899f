#pragma once

#include "engine/render/gl/GlObject.h"

#include <glm/fwd.hpp>

#include <string_view>

/// A linked pair of shaders.
class Program : public GlObject {
public:
    /// The sources are GLSL ES 3.00 without the version line; floats are of high precision. Throws with the
    /// compiler's message when they do not build.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    void Use() const;

    /// The program must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec2& value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;
};
