#pragma once

#include "engine/ui/UiComponent.h"

/// Makes the graphic on its object rise and fade each time that it is switched on, and then switches it off.
class FloatAway : public UiComponent {
    void Awake() override { start = GetRectTransform().GetAnchoredPosition(); }
    void OnEnable() override;
    void OnDisable() override;

    Vec2 start{0};
};
