/*
 * Takes a snapshot of the running mesh renderers, with pose and bounds from the same world matrix.
 * It holds bare pointers, so it must not outlive the renderers.
 */
#include "engine/render/Drawable.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

std::vector<Drawable> Drawable::Collect()
{
    std::vector<Drawable> drawables;
    drawables.reserve(MeshRenderer::Running().size());
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (!renderer->mesh)
            continue;
        const Mat4 pose = renderer->GetTransform().GetWorldMatrix();
        drawables.push_back({renderer, pose, renderer->mesh->bounds.Transformed(pose)});
    }
    return drawables;
}
