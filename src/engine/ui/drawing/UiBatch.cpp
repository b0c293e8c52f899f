/*
 * Turns the shown parts into one vertex list and the index lists of the layers. Each part fills a
 * shared mesh in its own space; Add then moves it to the screen, clips it, picks a layer and
 * appends it with premultiplied colours. Parts must come in drawing order, because a shape is
 * placed only in relation to those added before it.
 */
#include "engine/ui/drawing/UiBatch.h"

#include "base/Log.h"
#include "engine/text/SceneText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShownParts.h"
#include "engine/ui/effects/Shine.h"

#include <algorithm>

namespace {

/// The share of the screen from which a plain shape is worth a new layer. It doubles with each pair of layers,
/// so there are never more than 14.
constexpr float FirstLayerArea = 1.0f / 60;
/// How far, in UI units, a graphic may reach beyond its rectangle and still be drawn at the edge of a clip.
constexpr float Overhang = 240;

// Needs at least one vertex.
Rect GetBounds(const std::vector<UiVertex>& vertices)
{
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

bool Encloses(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap and may sink
// past each other.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The colour is scaled by the final alpha: full red with alpha 0.5 at opacity 0.5 becomes 0.25 in
// both red and alpha.
std::uint32_t Premultiply(Color color, float opacity)
{
    const float alpha = Clamp01(color.a) * opacity;
    return Color{color.r * alpha, color.g * alpha, color.b * alpha, alpha}.Packed();
}

} // namespace

void UiBatch::Build(const std::vector<ShownPart>& parts, UiAtlas& atlas)
{
    vertices.clear();
    layers.clear();
    screenArea = Canvas::GetPixelRect().width * Canvas::GetPixelRect().height;
    UiMesh mesh(&atlas, Canvas::GetScaleFactor());
    // Comes before the parts, so that whatever overlaps the scene texts is drawn above them. The
    // mesh is still new and needs no Reset.
    Log::Guard([&] { PaintSceneTexts(mesh); });
    for (const ShownPart& part : parts) {
        if (part.alpha > 0)
            Log::Guard([&] { Paint(part, mesh); });
    }
}

void UiBatch::PaintSceneTexts(UiMesh& mesh)
{
    const ShownPart screen{.clip = Canvas::GetPixelRect()};
    SceneText::PopulateAll(mesh);
    Add(mesh, screen.space, screen);
}

void UiBatch::Paint(const ShownPart& part, UiMesh& mesh)
{
    if (auto* graphic = dynamic_cast<Graphic*>(part.component)) {
        // A cheap test that spares building the mesh of a graphic far outside its clip. Add tests
        // the true bounds later.
        if (!Overlap(part.space.ToScreen(Edges::All(Overhang).Grow(graphic->GetRect())), part.clip))
            return;
        mesh.Reset(part.space);
        graphic->OnPopulateMesh(mesh);
        Add(mesh, part.space, part);
    } else if (const auto* shine = dynamic_cast<Shine*>(part.component)) {
        Graphic* lit = shine->GetLitGraphic();
        if (!lit)
            return;
        // The silhouette is built in the space of the lit graphic, while the clip and the alpha
        // come from the shine's own part.
        const UiSpace space = UiSpace::Of(lit->GetRectTransform());
        mesh.Reset(space);
        lit->OnPopulateSilhouette(mesh);
        shine->ShapeBand(mesh, lit->GetRect());
        Add(mesh, space, part);
    }
}

void UiBatch::Add(UiMesh& mesh, const UiSpace& space, const ShownPart& part)
{
    // Also returns for an empty mesh, which GetBounds could not take.
    if (std::ranges::none_of(mesh.vertices, [](const UiVertex& vertex) { return vertex.color.a > 0; }))
        return;
    for (UiVertex& vertex : mesh.vertices)
        vertex.position = space.ToScreen(vertex.position);
    const Rect bounds = GetBounds(mesh.vertices);
    if (!Overlap(bounds, part.clip))
        return;
    // Clipping splits triangles and adds vertices, so a mesh that lies wholly inside is left as it
    // is.
    if (!Encloses(part.clip, bounds))
        mesh.Clip(part.clip);

    // A uv of zero marks a plain vertex. It points at the atlas's white corner, so plain shapes
    // can also be drawn in a textured layer.
    const bool textured = std::ranges::any_of(mesh.vertices, [](const UiVertex& at) { return at.uv != Vec2(0); });
    Layer& layer = ChooseLayer(bounds.Intersect(part.clip), textured);
    // The mesh counts its vertices from 0, so its indices are shifted by the number already in the
    // batch.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const UiVertex& vertex : mesh.vertices)
        vertices.push_back({vertex.position, vertex.uv, Premultiply(vertex.color, part.alpha)});
    for (const std::array<int, 3>& triangle : mesh.triangles) {
        for (const int corner : triangle)
            layer.indices.push_back(base + corner);
    }
}

UiBatch::Layer& UiBatch::ChooseLayer(const Rect& bounds, bool textured)
{
    const auto overlaps = [&](const Rect& other) { return Overlap(bounds, other); };
    // Sinks from the top to the highest layer that holds something overlapping, or to the bottom.
    // Sharing that layer is fine, because its later triangles are drawn over its earlier ones.
    std::size_t index = layers.empty() ? 0 : layers.size() - 1;
    while (index > 0 && std::ranges::none_of(layers[index].covered, overlaps))
        --index;

    // The threshold doubles with each pair of layers. On a screen of 1920 by 1080 it is 34560
    // pixels for layers 0 and 1, and 69120 for 2 and 3. A plain shape of 300 by 200 that lands on
    // layer 1 thus moves up to layer 2, but one that lands on layer 3 stays there.
    const bool large = bounds.width * bounds.height > screenArea * FirstLayerArea * static_cast<float>(1 << index / 2);
    if (textured ? !IsTextured(index) : large && IsTextured(index))
        ++index;
    // Adds at most one layer. Growing may move the others, so the returned reference is good only
    // until the next call.
    layers.resize(std::max(layers.size(), index + 1));
    layers[index].covered.push_back(bounds);
    return layers[index];
}
