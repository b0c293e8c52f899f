#pragma once

#include "engine/ui/UiComponent.h"

class UiMesh;

/// Something drawn in an object's rectangle. Its mesh is made anew for each drawn frame, and only then, so its fields
/// may be changed at any time.
class Graphic : public UiComponent {
public:
    Color color;
    /// Whether it takes taps, which then go to the nearest handler on its object or above.
    bool raycastTarget = true;
    /// How far beyond the rectangle it takes them.
    Edges raycastPadding;

    /// Adds its triangles in local space. A plain graphic fills its rectangle.
    virtual void OnPopulateMesh(UiMesh& mesh);
    /// Adds the bare shape, without shadows, for effects that must keep inside it.
    virtual void OnPopulateSilhouette(UiMesh& mesh) { OnPopulateMesh(mesh); }
    /// Lets taps at some points of the rectangle fall through.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const { return true; }
};
