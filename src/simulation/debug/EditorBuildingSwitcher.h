#pragma once

#include "engine/scene/Component.h"

/// A level designer's tool that shows every company below it at one stage.
class EditorBuildingSwitcher : public Component {
public:
    /// A company whose pack has no such model is left with an empty plot.
    void SetSize(int size);
    /// Removes every built model at once.
    void DeleteAll();
};
