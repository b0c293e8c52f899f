#pragma once

#include "engine/scene/Component.h"

#include <string_view>

class RichText;

/// Adjusts the text on its object to each language that it is presented in.
class LocalizedFontSizeOverride : public Component {
public:
    float defaultMaxFontSize = 30;
    /// For every language that is written in the Arabic script.
    float arabicMaxFontSize = 45;
    /// Switches word wrap off; nothing here switches it back on.
    bool forceSingleLine = false;
    /// Aligns to the edge at which the language's lines start: Right for a right-to-left language, else Left.
    bool forcePhysicalLeftAlignment = false;

    float DefaultMaxFontSize() const { return defaultMaxFontSize; }
    float ArabicMaxFontSize() const { return arabicMaxFontSize; }
    bool ForceSingleLine() const { return forceSingleLine; }
    bool ForcePhysicalLeftAlignment() const { return forcePhysicalLeftAlignment; }

    void Apply(RichText& renderer, std::string_view localizationId) const;
};
