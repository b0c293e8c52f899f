#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Edges.h"

/// On the parent of the world widgets, which keep their size however far away they are, and so crowd together in the
/// distance. Nearer widgets lie on top, and a WidgetPart that one of them would cover or take taps from fades away,
/// unless a finger holds it.
/// One that would peek out from under the top bar or the footer fades away too.
class WidgetCrowd : public Component {
public:
    /// What the bars cover of the safe area, in UI units.
    Edges bars;

private:
    void LateUpdate() override;
    void StackByDistance();
};
