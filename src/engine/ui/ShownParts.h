#pragma once

#include "engine/ui/drawing/UiSpace.h"

#include <vector>

class UiComponent;

/// An enabled component of an active object, with what it inherits from the objects above.
struct ShownPart {
    UiComponent* component = nullptr;
    UiSpace space;
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    bool takesTaps = true;
};

/// Brings the layout up to date and lists the parts of every canvas in drawing order. Objects that are scaled to
/// nothing are left out. The list holds until the scene changes.
std::vector<ShownPart> CollectShownParts();
