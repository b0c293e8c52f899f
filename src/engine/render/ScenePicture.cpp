/*
 * Keeps the off-screen picture in one of two forms, chosen in the constructor and told apart by
 * whether `edgeFilter` is set. With the filter, the scene goes into a texture that CopyTo draws
 * through the edge shader; without it, into a multisampled framebuffer that CopyTo resolves.
 * Resize must come before Bind and CopyTo, as it makes the framebuffer.
 */
#include "engine/render/ScenePicture.h"

#include "engine/math/Math.h"
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <vector>

namespace {

constexpr int Samples = 4;

// One triangle covers the screen: its corners land at (-1, -1), (3, -1) and (-1, 3), and what lies
// outside is clipped.
constexpr std::string_view FilterVertex = R"(
out vec2 uv;

void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The brightness at a pixel's four corners tells which way an edge runs. The flatter it lies, the longer its steps
// are, and the further along it the pixel is mixed with its neighbours.
constexpr std::string_view FilterFragment = R"(
uniform sampler2D colors;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;

vec3 At(vec2 offset) { return texture(colors, uv + offset * texel).rgb; }

void main()
{
    const vec3 luma = vec3(0.3, 0.55, 0.15);
    float rising = dot(At(vec2(0.5, 0.5)) - At(vec2(-0.5, -0.5)), luma);
    float falling = dot(At(vec2(0.5, -0.5)) - At(vec2(-0.5, 0.5)), luma);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    along *= 0.5 / (max(min(size.x, size.y), max(size.x, size.y) * 0.5) + 0.02);
    pixel = vec4((At(along * 0.7) + At(along * -0.7)) * 0.5, 1.0);
})";

} // namespace

ScenePicture::ScenePicture()
{
    if (!IsSoftwareRasteriser())
        return;
    edgeFilter.emplace(FilterVertex, FilterFragment);
    wholeScreen.AttachIndices(corners);
    corners.Upload(std::vector<std::uint32_t>{0, 1, 2});
}

void ScenePicture::Resize(PixelSize size)
{
    // Storage is remade only when the size changes, so this is cheap to call for every picture.
    if (framebuffer && PixelSize{framebuffer->Width(), framebuffer->Height()} == size)
        return;
    if (edgeFilter)
        framebuffer.emplace(colors.emplace(size.width, size.height), Framebuffer::Into::Colors);
    else
        framebuffer.emplace(size.width, size.height, Samples);
}

void ScenePicture::CopyTo(unsigned target) const
{
    if (!edgeFilter)
        return framebuffer->ResolveInto(target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    edgeFilter->Use();
    // The size of one pixel in texture coordinates, so that the shader's offsets count in pixels.
    edgeFilter->Set("texel", 1.0f / Vec2(colors->Width(), colors->Height()));
    colors->Bind();
    wholeScreen.DrawTriangles(0, 3, 1);
}
