#pragma once

#include "engine/scene/Component.h"

/// A window or a popup.
class GUIClosableObject : public Component {
public:
    virtual void BaseClose() {}
};
