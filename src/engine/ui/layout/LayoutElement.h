#pragma once

#include "engine/ui/UiComponent.h"

/// Overrides what an object asks of its layout group. A negative value leaves the matter to the object's content.
/// A preferred size is also the minimum, and is not stretched, unless the other two values say otherwise.
class LayoutElement : public UiComponent {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    /// Caps on what the content asks for.
    float maxWidth = -1;
    float maxHeight = -1;
    /// The group passes the object over, and it keeps its own anchors.
    bool ignoreLayout = false;

    LayoutSize Override(Axis axis, LayoutSize content) const;
};
