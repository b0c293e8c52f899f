#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

/// Opens the help popup on one subject.
class HelpButton : public Component {
public:
    Sprite icon;
    /// A text key.
    std::string description;

    void ClickForHelp();
};
