/*
 * Carries the mesh's own bounds into world space through the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

Bounds MeshRenderer::GetBounds() const
{
    return (mesh ? mesh->bounds : Bounds{}).Transformed(GetTransform().GetWorldMatrix());
}
