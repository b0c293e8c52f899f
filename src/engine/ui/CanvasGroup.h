#pragma once

#include "engine/ui/UiComponent.h"

/// Fades an object together with everything in it.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    /// When false, taps pass through the whole group.
    bool blocksRaycasts = true;
};
