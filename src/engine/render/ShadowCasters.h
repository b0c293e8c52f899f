#pragma once

#include "engine/render/Drawable.h"

#include <optional>
#include <span>
#include <unordered_map>

/// Remembers what the shadow map holds, and tells when that is out of date: a caster came, went, moved far or came to
/// rest in a new pose. A bounce that ends where it began changes nothing.
class ShadowCasters {
public:
    /// Takes in the scene as it is drawn in the given frame. Gives a box around all that changed, if anything did.
    std::optional<Bounds> Refresh(std::span<const Drawable> drawables, int frame);

    /// The pose in which the map holds it; its present one when it casts no shadow.
    const Mat4& GetPose(const Drawable& drawable) const;

private:
    struct Caster {
        SharedMesh mesh;
        Mat4 heldPose;
        Mat4 lastPose;
        bool present = true;

        Bounds HeldBounds() const { return mesh->bounds.Transformed(heldPose); }
    };

    void Follow(const Drawable& drawable, bool framesSkipped);
    void MarkStale(const Bounds& bounds);

    std::unordered_map<const MeshRenderer*, Caster> casters;
    std::optional<Bounds> stale;
    int lastFrame = 0;
};
