#include "engine/text/SceneText.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/drawing/GlyphQuads.h"
#include "engine/ui/drawing/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace {

/// The text is laid out at this size, which is also what a size tag is measured against.
constexpr float NominalSize = 100;
constexpr float RasterSizesPerDoubling = 4;

/// Rounds up to one of a few sizes, so that a zooming camera does not rasterise the glyphs in every frame.
float RasterSize(float pixels)
{
    return std::exp2(std::ceil(std::log2(pixels) * RasterSizesPerDoubling) / RasterSizesPerDoubling);
}

/// The screen's image of a step from a point of the world, were the whole step as far away as that point.
Vec2 OnScreen(const Camera& camera, Vec3 from, Vec3 stepSeenByCamera)
{
    const Vec3 step = camera.view.rotation * Vec3(stepSeenByCamera.x, stepSeenByCamera.y, 0);
    return Vec2(camera.WorldToScreenPoint(from + step) - camera.WorldToScreenPoint(from));
}

} // namespace

void SceneText::PopulateAll(UiMesh& mesh)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    std::vector<SceneText*> texts = Running();
    std::ranges::stable_sort(texts, std::greater(),
        [&](const SceneText* text) { return glm::dot(text->GetTransform().GetPosition(), camera->view.Forward()); });
    for (SceneText* text : texts)
        text->Populate(mesh, *camera);
}

void SceneText::Populate(UiMesh& mesh, const Camera& camera)
{
    const Mat4 world = GetTransform().GetWorldMatrix();
    const Vec3 position(world[3]);
    const Vec3 center = camera.WorldToScreenPoint(position);
    const float pixelsPerEm = glm::length(OnScreen(camera, position, {0, fontSize, 0}));
    if (center.z <= 0 || !(pixelsPerEm >= 1))
        return;

    const auto axis = [&](Vec3 unit) {
        const Vec3 turned = GetTransform().GetLocalRotation() * unit * glm::length(world * Vec4(unit, 0));
        return OnScreen(camera, position, turned * fontSize) / NominalSize;
    };
    // A spinning text reads the right way round from both sides.
    const Vec2 right = axis({1, 0, 0});
    const UiSpace space{.right = right.x < 0 ? -right : right, .up = axis({0, 1, 0}), .origin = Vec2(center)};
    const TextPlacement placement{.pixelsPerUnit = RasterSize(pixelsPerEm) / NominalSize, .appearance = appearance};
    const size_t first = mesh.vertices.size();
    for (const GlyphQuad& quad : block.GetQuads({.minSize = NominalSize, .maxSize = NominalSize}, placement))
        mesh.AddGlyph(quad.rect, quad.texels, quad.ColorIn(color));
    for (size_t at = first; at < mesh.vertices.size(); ++at)
        mesh.vertices[at].position = space.ToScreen(mesh.vertices[at].position);
}
