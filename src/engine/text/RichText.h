#pragma once

#include "engine/text/TextGraphic.h"

/// The text for translated sentences: it takes a base direction, a font stack and its own set of tags.
/// A new one has the automatic direction, the default stack, and the bold, italic, colour and size tags.
class RichText : public TextGraphic {
public:
    TextDirection GetBaseDirection() const { return GetContent().direction; }
    void SetBaseDirection(TextDirection direction) { SetContent(&TextContent::direction, direction); }

    /// Null stands for the default stack. Changing it lets go of the old stack's fonts at once.
    const std::shared_ptr<const FontStack>& GetFontStack() const { return GetContent().fonts; }
    void SetFontStack(const std::shared_ptr<const FontStack>& stack) { SetContent(&TextContent::fonts, stack); }

    /// Its own registers, which come before those of its configurations.
    const ModifierRegisters& GetModifiers() const { return GetContent().modifiers; }
    void SetModifiers(const ModifierRegisters& registers) { SetContent(&TextContent::modifiers, registers); }

    const ModifierConfigs& GetModifierConfigs() const { return GetContent().modifierConfigs; }
    void SetModifierConfigs(const ModifierConfigs& configs) { SetContent(&TextContent::modifierConfigs, configs); }
};
