/*
 * Builds the two shader programs for meshes and gives them their uniforms. Both vertex shaders
 * begin with the same input declarations, so one vertex layout serves either program. The lit one
 * works out colour, haze and shadow position at the vertices and leaves the shadow lookup to the
 * pixels; the flat one passes on a tint. UseLit or UseFlat must run before the meshes are drawn,
 * as each makes its program current before setting its uniforms.
 */
#include "engine/render/SceneShaders.h"

#include "engine/camera/CameraView.h"
#include "engine/render/Light.h"
#include "engine/render/ShadowMap.h"

#include <string>

namespace {

// A mat3x4 takes three locations, so shadowPose starts at 7 and tint at 10. Each of its columns
// holds one row of an affine transform, which is why the shaders put the vector on the left.
constexpr std::string_view MeshInputs = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float glow;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 pose;
layout(location = 7) in mat3x4 shadowPose;
layout(location = 10) in vec4 tint;
uniform mat4 viewProjection;
)";

// Faces are flat and of one colour, so they are lit at one vertex, and a pixel only chooses between sun and shade.
constexpr std::string_view LitVertex = R"(
uniform mat4 shadowProjection;
uniform vec3 toSun, sun, sky, ground;
uniform vec4 hazePlane;
uniform float glowStrength;
flat out vec3 shaded, sunlight;
out vec3 shadowPoint;
out float footing, mist;

void main()
{
    vec4 world = vec4(position * pose, 1.0);
    vec3 facing = normalize(vec4(normal, 0.0) * pose + 1e-9);
    float shine = glow * glowStrength;
    mist = clamp(dot(world, hazePlane), 0.0, 1.0);
    vec3 ambient = mix(ground, sky, facing.y * 0.5 + 0.5);

    vec3 paint = mix(color.rgb, vec3(1.0, 0.82, 0.45), step(0.85, glow) * glowStrength);
    shaded = paint * mix(ambient, vec3(1.1), shine);
    sunlight = color.rgb * sun * max(dot(facing, toSun), 0.0) * (1.0 - shine);
    footing = 0.8 + world.y * 0.12 + (abs(facing.y) + shine) * 0.4;
    shadowPoint = (shadowProjection * vec4(position * shadowPose + facing * 0.3, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = viewProjection * world;
})";

// The footing is clamped here and not at the vertices, so that a tall wall darkens only near its
// foot: without glow it has 0.8 at height 0 and reaches 1 at about 1.67.
constexpr std::string_view LitFragment = R"(
uniform highp sampler2DShadow shadows;
uniform vec3 haze;
flat in vec3 shaded, sunlight;
in vec3 shadowPoint;
in float footing, mist;
out vec4 pixel;

void main()
{
    vec3 lit = (shaded + sunlight * texture(shadows, shadowPoint)) * clamp(footing, 0.8, 1.0);
    pixel = vec4(mix(lit, haze, mist), 1.0);
})";

// The vertex colour gives only its alpha here; its red, green and blue are ignored.
constexpr std::string_view FlatVertex = R"(
out vec4 paint;

void main()
{
    paint = vec4(tint.rgb, tint.a * color.a);
    gl_Position = viewProjection * vec4(position * pose, 1.0);
})";

constexpr std::string_view FlatFragment = R"(
in vec4 paint;
out vec4 pixel;

void main()
{
    pixel = paint;
})";

Vec3 Rgb(Color color)
{
    return {color.r, color.g, color.b};
}

} // namespace

SceneShaders::SceneShaders()
    : lit(std::string(MeshInputs).append(LitVertex), LitFragment),
      flat(std::string(MeshInputs).append(FlatVertex), FlatFragment)
{
}

void SceneShaders::UseLit(
    const CameraView& view, float aspect, const Lighting& lighting, const ShadowMap& shadows) const
{
    // Its dot product with a world position is the distance past the focus along the view, less
    // hazeStart. Divided by the haze's length below, with a start of 10 and an end of 30, a point
    // 20 past the focus gets 0.5. Start and end must differ.
    const Vec4 hazePlane(view.Forward(), -glm::dot(view.Forward(), view.focus) - lighting.hazeStart);
    lit.Use();
    lit.Set("viewProjection", view.ViewProjection(aspect));
    lit.Set("shadowProjection", shadows.GetProjection());
    // The direction is that in which light travels, so it is turned round; the shader needs unit
    // length to read the dot product as a cosine.
    lit.Set("toSun", -glm::normalize(lighting.direction));
    lit.Set("sun", Rgb(lighting.sun));
    lit.Set("sky", Rgb(lighting.sky));
    lit.Set("ground", Rgb(lighting.ground));
    lit.Set("haze", Rgb(lighting.haze));
    lit.Set("hazePlane", hazePlane / (lighting.hazeEnd - lighting.hazeStart));
    lit.Set("glowStrength", lighting.glow);
    // This binds to unit 0, which the sampler reads because its uniform is never set and so keeps
    // its initial 0.
    shadows.Bind();
}

void SceneShaders::UseFlat(const Mat4& viewProjection) const
{
    flat.Use();
    flat.Set("viewProjection", viewProjection);
}
