#pragma once

#include "engine/math/Math.h"
#include "engine/ui/drawing/UiSpace.h"

#include <array>
#include <optional>
#include <vector>

class Sprite;
class UiAtlas;

struct UiVertex {
    Vec2 position{0};
    Color color;
    /// In texels of the atlas. (0, 0) is plain white.
    Vec2 uv{0};
};

/// The triangles of one graphic, in its local space.
class UiMesh {
public:
    std::vector<UiVertex> vertices;
    std::vector<std::array<int, 3>> triangles;
    /// A part that the triangles fill without letting anything through; empty when the graphic names none.
    Rect solid;

    /// Without an atlas no sprite is found.
    explicit UiMesh(UiAtlas* atlas = nullptr, float restingPixelsPerUnit = 1);

    /// Empties the mesh for a graphic that reaches the screen through `toScreen`.
    void Reset(const UiSpace& toScreen);

    /// Screen pixels to a local unit, as the graphic is scaled right now.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The same for a graphic that is not scaled.
    float RestingPixelsPerUnit() const { return restingPixelsPerUnit; }
    /// The nearest point on a corner of the screen's pixels. Points of a turned or scaled graphic stay as they are,
    /// so that it moves smoothly.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const;

    /// The texels of a copy of the picture that is sharp when `size` units long on its longer side.
    /// Nothing when the picture is absent.
    std::optional<Rect> FindSprite(const Sprite& sprite, float size) const;
    std::optional<Vec2> GetSpriteSize(const Sprite& sprite) const;

    /// Returns the vertex' index.
    int AddVertex(Vec2 position, Color color, Vec2 uv = Vec2{0});
    void AddTriangle(int a, int b, int c) { triangles.push_back({a, b, c}); }
    /// Of four vertices in order around it.
    void AddQuad(int a, int b, int c, int d);
    void AddRect(const Rect& rect, Color color, const Rect& texels = {});
    /// `glyphTexels` is in the glyph atlas, top row first.
    void AddGlyph(const Rect& rect, const Rect& glyphTexels, Color color);
    /// A smooth-edged line through the points.
    void AddLine(const std::vector<Vec2>& points, float width, Color color);

    /// Keeps what lies where dot(normal, p) >= offset, fading in over the first `softness` units.
    void Cut(Vec2 normal, float offset, float softness = 0);
    void Clip(const Rect& rect);
    void Append(const UiMesh& other);

private:
    void Split(Vec2 normal, float offset, bool keepBehind);

    UiAtlas* atlas;
    float restingPixelsPerUnit;
    float pixelsPerUnit = 1;
    UiSpace space;
    bool snaps = true;
};
