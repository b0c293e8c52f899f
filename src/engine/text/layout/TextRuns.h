#pragma once

#include "engine/text/TextOptions.h"
#include "engine/text/layout/StyledText.h"

#include <cstdint>

class Font;
class FontStack;

/// A stretch of text in one font, script, style and direction, which is shaped in one go.
struct TextRun {
    int begin = 0;
    int end = 0;
    /// None for a line break, a directional isolate or another character that is never drawn.
    std::shared_ptr<Font> font;
    /// A `UScriptCode`; 0 while the run holds only characters that all scripts share.
    int script = 0;
    int style = 0;
    /// The bidirectional embedding level: odd levels run from right to left.
    std::uint8_t level = 0;
};

/// Splits the text into runs, in logical order. A letter and its marks always share a font.
std::vector<TextRun> SplitIntoRuns(const StyledText& text, const FontStack& fonts, TextDirection direction);
