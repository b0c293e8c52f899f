#pragma once

#include "engine/ui/Graphic.h"

/// Covers its rectangle, except for a hole through which both sight and taps pass. Its pivot must be its centre.
class HoleMask : public Graphic {
public:
    /// The hole. While it is missing or switched off, the mask covers everything.
    Ref<RectTransform> _target;

    /// Reads where the hole is now; it runs after every frame's updates.
    void RefreshView();

    void OnPopulateMesh(UiMesh& mesh) override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

protected:
    void LateUpdate() override { RefreshView(); }

private:
    bool HasHole() const { return _target && _target->GetObject().IsActiveSelf(); }

    /// The hole's corners as last drawn, in local space.
    Vec2 _targetMin{0};
    Vec2 _targetMax{0};
};
