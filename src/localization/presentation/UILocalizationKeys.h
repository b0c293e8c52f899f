#pragma once

#include "localization/presentation/UILocalization.h"

#include <vector>

/// A localizer whose `Key` is a format such as "{0} / {1}", filled with the translations of `Keys`.
class UILocalizationKeys : public UILocalization {
public:
    std::vector<std::string> Keys;

    /// Throws FormatException when the format is malformed or names more keys than there are.
    void Localize() override;

    /// The distinct one-digit placeholders of `Key`, in order of appearance.
    std::vector<std::string> GetParceKeys() const;
    /// Gives `Keys` one entry for each of those, keeping the entries that it has.
    void CreateLocalKeys() { Keys.resize(GetParceKeys().size()); }
};
