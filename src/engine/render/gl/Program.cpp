/*
 * Compiles and links a vertex and a fragment shader into a program and sets its uniforms by name.
 * Attach does not check whether a stage compiled; a failure there makes linking fail, and the
 * constructor then throws with the logs of both stages and of the linking.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <string>

namespace {

// The version line must come before all else in a shader, so this goes in front of each source.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";

// Shader and program logs are read by functions of the same signature, so either can be passed in.
// A log beyond 2047 characters is cut, as one is kept for the terminator.
std::string ReadLog(GLuint object, decltype(glGetShaderInfoLog) read)
{
    std::string log(2048, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(length);
    return log;
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view source)
{
    const std::string text = std::string(Preamble).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = ReadLog(shader, glGetShaderInfoLog);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
    return log;
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
{
    name = glCreateProgram();
    std::string log = Attach(name, GL_VERTEX_SHADER, vertexSource);
    log += Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        log += ReadLog(name, glGetProgramInfoLog);
        // The destructor does not run after a throw from the constructor, so the program is
        // deleted by hand.
        glDeleteProgram(name);
        throw std::runtime_error("A shader does not build: " + log);
    }
}

Program::~Program()
{
    glDeleteProgram(name);
}

void Program::Use() const
{
    glUseProgram(name);
}

void Program::Set(const char* uniform, int value) const
{
    // The location comes from this program, but the value goes to the one in use, hence the need
    // to call Use first. A name that the linked program lacks gives -1, which OpenGL silently
    // ignores; this holds for each overload.
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const
{
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, const glm::vec2& value) const
{
    glUniform2fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::vec3& value) const
{
    glUniform3fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::vec4& value) const
{
    glUniform4fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::mat4& value) const
{
    // Nothing is transposed, since glm stores matrices by column as OpenGL expects.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}
