#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Types `fullText` onto its object's text label when it starts, never splitting a character.
class TypeWriterEffect : public Component {
public:
    /// Seconds of game time for each character.
    float delay = 0.1f;
    std::string fullText;

protected:
    void Start() override;

private:
    Routine ShowText();
    void Show(std::size_t length);

    std::string currentText;
};
