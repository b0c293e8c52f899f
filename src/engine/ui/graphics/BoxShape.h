#pragma once

#include "engine/ui/graphics/RoundedBox.h"

#include <vector>

/// Builds the triangles of a rounded rectangle from contours that run at given distances from its edge.
/// Edges are smoothed by a band one pixel wide, so a box needs no texture and no work for each pixel.
class BoxShape {
public:
    static constexpr float SharpTolerance = 0.12f;

    /// `tolerance` is how many pixels the corners may stray from true arcs.
    BoxShape(UiMesh& mesh, const Rect& rect, Corners corners, float tolerance = SharpTolerance);

    /// Adds a contour `inset` inside the edge, shaded from top to bottom, and joins it to the one added before.
    void AddContour(float inset, Color top, Color bottom);
    void AddContour(float inset, Color color) { AddContour(inset, color, color); }
    /// Fills the inside of the contour added last.
    void Fill();
    /// Adds the last two contours, between which the shape fades out. With `filled` they are the only ones.
    void AddEdge(Color top, Color bottom, bool filled);

    float HalfPixel() const;

private:
    int ContourSize() const { return 4 * static_cast<int>(arc.size()); }

    UiMesh& mesh;
    Rect rect;
    Corners corners;
    /// Directions from the right to straight up.
    std::vector<Vec2> arc;
    /// The first vertex of the contour added last.
    int contour = -1;
};
