#pragma once

#include "engine/text/SceneText.h"

/// A text that floats over the city. It starts with a dark outline, so that it reads against anything.
class WorldText : public SceneText {
public:
    WorldText()
    {
        appearance = std::make_shared<TextAppearance>(
            TextAppearance{.outlineColor = Color::Hex(0x1B2440), .outlineWidth = 0.09f});
    }
};
