#pragma once

#include "engine/ui/CanvasGroup.h"

/// A group that fades away, and takes no taps, while the camera shows a building's close-up.
class CloseUpFader : public CanvasGroup {
    void LateUpdate() override;
};
