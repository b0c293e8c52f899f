#pragma once

#include "engine/text/TextModifiers.h"

#include <string>

/// A text in UTF-16 with its tags taken out and turned into styles.
struct StyledText {
    std::u16string units;
    /// The first is the style of untagged text.
    std::vector<TextStyle> styles;
    /// For each unit, an index into `styles`.
    std::vector<int> styleOfUnit;

    /// Invalid UTF-8 becomes U+FFFD. A tag that no register accepts, or that closes nothing, stays in the text.
    static StyledText Parse(std::string_view utf8, const TextStyle& base, const ModifierRegisters& registers);
};
