#pragma once

#include "engine/text/TextAppearance.h"
#include "engine/text/TextModifiers.h"
#include "engine/text/TextOptions.h"

#include <string>

class FontStack;
struct GlyphQuad;
struct ShapedText;
struct TextFit;
struct TextLines;

/// What decides a text's glyphs.
struct TextContent {
    /// UTF-8, in logical order.
    std::string text;
    /// Null for the default stack.
    std::shared_ptr<const FontStack> fonts;
    TextDirection direction = TextDirection::Auto;
    FontStyle style = FontStyle::Normal;
    ModifierRegisters modifiers;
    ModifierConfigs modifierConfigs{ModifierConfig::Standard()};
};

/// Where and how a text is drawn.
struct TextPlacement {
    Rect box;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    float pixelsPerUnit = 1;
    std::shared_ptr<const TextAppearance> appearance;

    bool operator==(const TextPlacement&) const = default;
};

/// The way from a text to its quads, which every text component shares. Each step is taken when its result is first
/// asked for, and not again until its input changes.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    const TextContent& GetContent() const { return content; }

    /// Sets one field of the content. False when it had that value already.
    template <class Field, class Value>
    bool Set(Field TextContent::*field, Value&& value)
    {
        if (content.*field == value)
            return false;
        content.*field = std::forward<Value>(value);
        // A new text is likely to need the old one's fonts; any other change lets go of them at once.
        Invalidate(std::is_same_v<Field, std::string>);
        return true;
    }

    const ShapedText& GetShaped();
    const TextLines& GetLines(const TextFit& fit);
    const std::vector<GlyphQuad>& GetQuads(const TextFit& fit, const TextPlacement& placement);

private:
    struct Results;

    void Invalidate(bool keepFonts);

    TextContent content;
    std::unique_ptr<Results> results;
    bool isShaped = false;
};
