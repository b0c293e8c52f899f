#pragma once

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/graphics/Fill.h"

/// A tiled picture repeats at its own shape, as tall as the rectangle, across the rectangle's width.
enum class ImageType { Simple, Sliced, Filled, Tiled };

/// A picture, tinted by the colour. With no sprite it is a plain rectangle.
class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    /// Centres a simple or filled picture in the rectangle instead of stretching it.
    bool preserveAspect = true;

    /// The rim of a sliced picture that does not stretch, in its pixels.
    Edges border;
    /// Pixels of that rim to a UI unit.
    float pixelsPerUnitMultiplier = 1;
    bool fillCenter = true;

    FillMethod fillMethod = FillMethod::Clockwise;
    /// How much of a filled picture shows, from 0 to 1.
    float fillAmount = 1;

    /// Whether a tiled picture's copies run from the right edge rather than the left. The copy that reaches the other
    /// edge is cut there.
    bool tilesFromRight = false;

    void OnPopulateMesh(UiMesh& mesh) override;

private:
    void AddSliced(UiMesh& mesh, Vec2 sourceSize) const;
    void AddTiled(UiMesh& mesh, Vec2 sourceSize) const;
};
