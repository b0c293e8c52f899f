#include "engine/ui/Graphic.h"

#include "engine/ui/drawing/UiMesh.h"

void Graphic::OnPopulateMesh(UiMesh& mesh)
{
    mesh.AddRect(mesh.Snap(GetRect()), color);
}
