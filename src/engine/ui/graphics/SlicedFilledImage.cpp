/*
 * Draws a rounded box at the filled length, so its far end stays round, while round fills cut a
 * sector from the full box.
 */
#include "engine/ui/graphics/SlicedFilledImage.h"

#include "engine/ui/drawing/UiMesh.h"

#include <algorithm>

void SlicedFilledImage::OnPopulateMesh(UiMesh& mesh)
{
    const Rect rect = mesh.Snap(GetRect());
    if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise) {
        AddBody(mesh, rect);
        CutToFill(mesh, rect, fillMethod, fillAmount);
        return;
    }

    // A bar shorter than its two round ends keeps their shape and is cut off instead.
    const int along = fillMethod == FillMethod::Right || fillMethod == FillMethod::Left ? 0 : 1;
    Vec2 size = rect.Size();
    const float length = size[along] * Clamp01(fillAmount);
    // At 5% of a 200 by 20 bar with radii of 10, the length is 10 but the box stays 20 long, and
    // half is cut off.
    size[along] = std::max(length, std::min({2 * std::max(corners.top, corners.bottom), size.x, size.y}));

    const bool fromMin = fillMethod == FillMethod::Right || fillMethod == FillMethod::Up;
    const Vec2 min = fromMin ? rect.Min() : rect.Max() - size;
    const Rect bar = Rect::FromCorners(min, min + size);
    AddBody(mesh, bar);
    // Square corners at zero fill give 0/0, which `CutToFill` shows as nothing.
    CutToFill(mesh, bar, fillMethod, length / size[along]);
}
