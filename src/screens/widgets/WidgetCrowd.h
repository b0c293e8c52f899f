#pragma once

#include "engine/scene/Component.h"

/// On the parent of the world widgets, which keep their size however far away they are, and so crowd together in the
/// distance. Nearer widgets lie on top, and a WidgetPart that one of them would cover or take taps from fades away,
/// unless a finger holds it.
class WidgetCrowd : public Component {
    void LateUpdate() override;
    void StackByDistance();
};
