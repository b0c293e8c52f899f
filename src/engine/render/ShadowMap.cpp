#include "engine/render/ShadowMap.h"

#include "engine/render/Light.h"

#include <GLES3/gl3.h>

#include <utility>

namespace {

/// Things cast shadows from this far below the ground to this far above it.
constexpr float HeightRange = 64;

} // namespace

bool ShadowMap::Aim(const Lighting& lighting)
{
    const Vec2 scale = 2.0f / lighting.shadowArea.Size();
    const Vec2 slant = Vec2(lighting.direction.x, lighting.direction.z) / -lighting.direction.y;
    const Mat4 aimed{Vec4(scale.x, 0, 0, 0), Vec4(slant * scale, -1 / HeightRange, 0), Vec4(0, scale.y, 0, 0),
        Vec4(-lighting.shadowArea.Center() * scale, 0, 1)};
    return std::exchange(projection, aimed) != aimed;
}

void ShadowMap::Redraw(const Bounds& region, const std::function<void(const Bounds&)>& draw)
{
    // The outermost texels stay clear, so whatever lies beyond the map is in the sun.
    const Bounds shaded = region.Transformed(projection);
    const auto toTexel = [](Vec2 clip, float margin) {
        return glm::ivec2(glm::clamp((clip + 1.0f) * (Size / 2.0f) + margin, 1.0f, Size - 1.0f));
    };
    const glm::ivec2 low = toTexel(shaded.Min(), -1);
    const glm::ivec2 size = toTexel(shaded.Max(), 2) - low;

    target.Bind();
    if (size == glm::ivec2(Size - 2))
        glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw({shaded.center, shaded.extents + Vec3(8.0f / Size)});
    glDisable(GL_SCISSOR_TEST);
}
