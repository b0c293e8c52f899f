/*
 * Wraps a label's single font in a stack; no font selects the default stack.
 */
#include "engine/text/TextLabel.h"

#include "engine/text/fonts/FontStack.h"

void TextLabel::SetFont(std::shared_ptr<Font> value)
{
    if (value == font)
        return;
    font = std::move(value);
    SetContent(&TextContent::fonts, font ? FontStack::Around(font) : nullptr);
}
