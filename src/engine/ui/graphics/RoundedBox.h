#pragma once

#include "engine/ui/Graphic.h"

#include <optional>

/// The radii of the upper and the lower corners. Radii too large for the box shrink to fit it.
struct Corners {
    float top = 0;
    float bottom = 0;

    static constexpr Corners All(float radius) { return {radius, radius}; }
    /// A pill, or a disc in a square.
    static constexpr Corners Round() { return All(10000); }
};

struct BoxOutline {
    /// It lies inside the rectangle.
    float width = 0;
    Color color{0, 0, 0, 0};
};

struct BoxShadow {
    Color color{0, 0, 0, 0};
    /// How far it fades to either side of the box's edge.
    float blur = 0;
    Vec2 offset{0};
};

/// A card, pill, disc or ring, with smooth edges at every size. The colour's alpha fades all of it, so a ring is a box
/// with an outline and `hollow` set.
class RoundedBox : public Graphic {
public:
    Corners corners;
    /// Makes a gradient from the colour at the top to this one.
    std::optional<Color> bottomColor;
    BoxOutline outline;
    BoxShadow shadow;
    bool hollow = false;

    void OnPopulateMesh(UiMesh& mesh) override;
    void OnPopulateSilhouette(UiMesh& mesh) override;

protected:
    void AddBody(UiMesh& mesh, const Rect& rect) const;
    void AddShadow(UiMesh& mesh, const Rect& rect) const;
};
