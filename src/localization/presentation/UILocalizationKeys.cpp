/*
 * Builds one text from several translations by reading the format item by item and appending the
 * translation each item names. The result goes through the base class, so it gets the same casing
 * and presentation as a single key.
 */
#include "localization/presentation/UILocalizationKeys.h"

#include "base/Exceptions.h"
#include "localization/StringExtension.h"
#include "localization/core/Ascii.h"
#include "localization/formatting/CompositeFormat.h"

#include <algorithm>

void UILocalizationKeys::Localize()
{
    if (!CanLocalize())
        return;
    std::vector<std::string> translations(Keys.size());
    std::ranges::transform(Keys, translations.begin(), Translate);

    std::string text;
    CompositeFormat format(Key);
    while (const std::optional<FormatItem> item = format.ReadNext(text)) {
        // With two keys, "{2}" throws. The text is set only after the loop, so the component keeps
        // its previous text.
        if (item->index >= std::ssize(Keys))
            throw FormatException("The format " + Key + " names more keys than the localizer has.");
        text += item->Align(translations[item->index]);
    }
    SetTextValue(text);
}

std::vector<std::string> UILocalizationKeys::GetParceKeys() const
{
    std::vector<std::string> placeholders;
    // Adding to the position instead of subtracting from the size avoids unsigned wraparound when
    // the key is shorter than three characters.
    for (size_t at = 0; at + 2 < Key.size(); ++at) {
        const std::string candidate = Key.substr(at, 3);
        const bool isPlaceholder = candidate[0] == '{' && Ascii::IsDigit(candidate[1]) && candidate[2] == '}';
        // "{0} / {1} {0}" yields "{0}" and "{1}".
        if (isPlaceholder && std::ranges::find(placeholders, candidate) == placeholders.end())
            placeholders.push_back(candidate);
    }
    return placeholders;
}
