#pragma once

#include "engine/text/TextGraphic.h"

class Font;

/// The plain label, for amounts, timers and names. Its direction follows its first letter.
class TextLabel : public TextGraphic {
public:
    /// Null for the game's own typeface.
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value);

private:
    std::shared_ptr<Font> font;
};
