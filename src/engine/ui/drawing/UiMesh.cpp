/*
 * Collects coloured, textured triangles in a graphic's own units, snaps shapes to screen pixels
 * and cuts them along straight lines. Reset must come before a graphic is drawn, since it sets the
 * space and the scale on which snapping, the choice of sprite copies and the soft edges of lines
 * depend. Triangles refer to vertices by index, and vertices are only ever appended until the next
 * Reset, so indices stay valid through every cut.
 */
#include "engine/ui/drawing/UiMesh.h"

#include "engine/ui/drawing/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// A graphic that pops up from nothing is not worth a copy of its picture at every size on the way.
constexpr float SmallestSpriteScale = 0.75f;

UiVertex Between(const UiVertex& from, const UiVertex& to, float t)
{
    return {glm::mix(from.position, to.position, t), from.color.Mix(to.color, t), glm::mix(from.uv, to.uv, t)};
}

/// What a line leaves of a triangle on one of its sides.
struct Piece {
    // A line crosses either no edges of a triangle or two, so a piece has at most four corners.
    std::array<int, 4> corners{};
    int count = 0;

    void Add(int vertex) { corners[count++] = vertex; }
    void AddTo(UiMesh& mesh) const
    {
        // A fan from the first corner, which works because the piece is convex and its corners
        // were added in order around it. Fewer than three corners add nothing.
        for (int i = 2; i < count; ++i)
            mesh.AddTriangle(corners[0], corners[i - 1], corners[i]);
    }
};

} // namespace

UiMesh::UiMesh(UiAtlas* atlas, float restingPixelsPerUnit) : atlas(atlas), restingPixelsPerUnit(restingPixelsPerUnit) {}

void UiMesh::Reset(const UiSpace& toScreen)
{
    vertices.clear();
    triangles.clear();
    solid = {};
    space = toScreen;
    pixelsPerUnit = space.Scale();
    // Snaps only upright shapes at their resting scale; one that is shown 1.05 times as large
    // keeps its exact place. Flat spaces are ruled out because Snap uses the result of ToLocal
    // unchecked.
    snaps = space.IsUpright() && !space.IsFlat() && std::abs(pixelsPerUnit / restingPixelsPerUnit - 1) < 1e-4f;
}

Vec2 UiMesh::Snap(Vec2 point) const
{
    // The bias keeps rounding noise from deciding about the many edges that lie exactly mid-pixel.
    return snaps ? *space.ToLocal(glm::floor(space.ToScreen(point) + 0.51f)) : point;
}

Rect UiMesh::Snap(const Rect& rect) const
{
    if (!snaps || rect.width <= 0 || rect.height <= 0)
        return rect;
    // Neighbours keep touching when both corners snap, but a square must stay square.
    const Vec2 min = Snap(rect.Min());
    // Snapping both corners can stretch a square: 20.4 pixels from 0.3 across and from 0 up would
    // become 21 by 20. Here both sides take the rounded width, 20.
    const bool square = std::abs(rect.width - rect.height) < 0.01f;
    const Vec2 size = square ? Vec2(std::round(rect.width * pixelsPerUnit) / pixelsPerUnit) : Snap(rect.Max()) - min;
    // Keeps thin shapes at least one pixel thick, so that they do not vanish.
    return Rect::FromCorners(min, min + glm::max(size, 1 / pixelsPerUnit));
}

std::optional<Rect> UiMesh::FindSprite(const Sprite& sprite, float size) const
{
    // With 2 pixels to a unit at rest, a sprite of 40 units shown at a tenth of its scale asks for
    // a copy of 60 pixels and not 8.
    const float pixels = size * std::max(pixelsPerUnit, restingPixelsPerUnit * SmallestSpriteScale);
    return atlas ? atlas->Find(sprite, pixels) : std::nullopt;
}

std::optional<Vec2> UiMesh::GetSpriteSize(const Sprite& sprite) const
{
    return atlas ? atlas->GetSourceSize(sprite) : std::nullopt;
}

int UiMesh::AddVertex(Vec2 position, Color color, Vec2 uv)
{
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
}

void UiMesh::AddQuad(int a, int b, int c, int d)
{
    // The corners go around the quad, which is split along the line from `a` to `c`.
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
}

void UiMesh::AddRect(const Rect& rect, Color color, const Rect& texels)
{
    // Texels count downwards and the rectangle upwards, so its lower corners take the largest
    // texel y.
    const int first = AddVertex(rect.Min(), color, {texels.x, texels.Max().y});
    AddVertex({rect.Max().x, rect.y}, color, texels.Max());
    AddVertex(rect.Max(), color, {texels.Max().x, texels.y});
    AddVertex({rect.x, rect.Max().y}, color, texels.Min());
    AddQuad(first, first + 1, first + 2, first + 3);
}

void UiMesh::AddGlyph(const Rect& rect, const Rect& glyphTexels, Color color)
{
    // Glyph texels count from the top of the glyph area, so a y of 10 becomes 1290 in the whole
    // texture.
    AddRect(rect, color, {glyphTexels.x, glyphTexels.y + UiAtlas::GlyphTop, glyphTexels.width, glyphTexels.height});
}

void UiMesh::AddLine(const std::vector<Vec2>& points, float width, Color color)
{
    // The alpha falls to 0 over one pixel centred on the true edge. At 2 pixels to a unit, a width
    // of 3 is solid up to 1.25 from the middle and gone at 1.75.
    const float inner = std::max(0.0f, width - 1 / pixelsPerUnit) / 2;
    const float outer = inner + 1 / pixelsPerUnit;
    const int start = static_cast<int>(vertices.size());
    // Each segment has a cross-section at both ends; joining them all in order bevels the bends.
    const auto addSection = [&](Vec2 point, Vec2 normal) {
        const int first = AddVertex(point - normal * outer, color.WithAlpha(0));
        AddVertex(point - normal * inner, color);
        AddVertex(point + normal * inner, color);
        AddVertex(point + normal * outer, color.WithAlpha(0));
        // Joins the section to the four vertices before it with three strips; the first section
        // has nothing to join.
        for (int i = first; first > start && i < first + 3; ++i)
            AddQuad(i - 4, i - 3, i + 1, i);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        // Repeated points are skipped, as a step without length has no direction and would divide
        // by zero.
        if (const float length = glm::length(step); length > 0) {
            addSection(points[i - 1], Vec2(-step.y, step.x) / length);
            addSection(points[i], Vec2(-step.y, step.x) / length);
        }
    }
}

// Keeps the side where the dot product with the normal is at least the offset. With an offset of
// 10 and a softness of 4, the alpha is scaled by 0 at 10, by 0.5 at 12 and by 1 from 14 on.
void UiMesh::Cut(Vec2 normal, float offset, float softness)
{
    solid = {};
    Split(normal, offset, false);
    if (softness <= 0)
        return;
    // Adds vertices where the fade ends. Without them the alpha would be blended across whole
    // triangles, far beyond the soft edge.
    Split(normal, offset + softness, true);
    for (UiVertex& vertex : vertices)
        vertex.color.a *= Clamp01((glm::dot(normal, vertex.position) - offset) / softness);
}

void UiMesh::Clip(const Rect& rect)
{
    Cut({1, 0}, rect.x);
    Cut({0, 1}, rect.y);
    // The far edges use negated normals: x <= max is the same as -x >= -max.
    Cut({-1, 0}, -rect.Max().x);
    Cut({0, -1}, -rect.Max().y);
}

void UiMesh::Append(const UiMesh& other)
{
    // Taken before the insertion, so that the copied triangles point at the copied vertices.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [a, b, c] : other.triangles)
        AddTriangle(base + a, base + b, base + c);
}

void UiMesh::Split(Vec2 normal, float offset, bool keepBehind)
{
    const auto distance = [&](int vertex) { return glm::dot(normal, vertices[vertex].position) - offset; };
    // The old list is moved out first, because the pieces are added to the emptied one. Vertices
    // of dropped triangles stay in place.
    for (const std::array<int, 3>& triangle : std::exchange(triangles, {})) {
        Piece front;
        Piece behind;
        for (int i = 0; i < 3; ++i) {
            (distance(triangle[i]) >= 0 ? front : behind).Add(triangle[i]);
            // Both triangles along an edge must find the very same crossing, or a crack opens between them.
            const auto [from, to] = std::minmax(triangle[i], triangle[(i + 1) % 3]);
            // A vertex exactly on the line counts as in front. Past this test one distance is
            // negative and the other is not, so the division below cannot be by zero.
            if ((distance(from) >= 0) == (distance(to) >= 0))
                continue;
            // Distances of 3 and -1 put the crossing at three quarters of the way.
            const float t = distance(from) / (distance(from) - distance(to));
            const UiVertex crossing = Between(vertices[from], vertices[to], t);
            front.Add(AddVertex(crossing.position, crossing.color, crossing.uv));
            // Both pieces share the one new vertex, so no gap opens along the cut.
            behind.Add(front.corners[front.count - 1]);
        }
        front.AddTo(*this);
        if (keepBehind)
            behind.AddTo(*this);
    }
}
