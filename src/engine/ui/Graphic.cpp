/*
 * Draws a plain rectangle, reported as solid only at full alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/drawing/UiMesh.h"

void Graphic::OnPopulateMesh(UiMesh& mesh)
{
    const Rect rect = mesh.Snap(GetRect());
    mesh.AddRect(rect, color);
    if (color.a == 1)
        mesh.solid = rect;
}
