/*
 * Checks a text's markup first, then looks on the given component for something able to render
 * each tag the text uses. Validate supplies the set of tags, HasRendererModifier searches the
 * component's own registers and those held by its configs, and Pairs decides whether one register
 * fits one tag. A markup fault is returned as it is, before the component is searched.
 */
#include "localization/formatting/LocalizedRichTextContract.h"

#include "base/Exceptions.h"
#include "engine/text/RichText.h"

#include <algorithm>

namespace LocalizedRichTextContract {
namespace {

/// A derived rule may parse another tag, so it does not count; a derived modifier does.
template <class Rule, class Modifier>
bool Pairs(const ModifierRegister& entry)
{
    const TagParseRule& rule = *entry.rule;
    // A null modifier fails too, because dynamic_cast passes null through.
    return typeid(rule) == typeid(Rule) && dynamic_cast<const Modifier*>(entry.modifier.get());
}

bool IsMatchingRegister(const ModifierRegister* entry, LocalizedRichTextTag tag)
{
    // Pairs dereferences the entry and its rule without a check, so empty and invalid registers
    // must drop out here.
    if (!entry || !entry->IsValid())
        return false;
    switch (tag) {
    case LocalizedRichTextTag::Bold: return Pairs<BoldParseRule, BoldModifier>(*entry);
    case LocalizedRichTextTag::Italic: return Pairs<ItalicParseRule, ItalicModifier>(*entry);
    case LocalizedRichTextTag::Color: return Pairs<ColorParseRule, ColorModifier>(*entry);
    case LocalizedRichTextTag::Size: return Pairs<SizeParseRule, SizeModifier>(*entry);
    default: return false;
    }
}

bool HasRendererModifier(const RichText& renderer, LocalizedRichTextTag tag)
{
    const auto matches = [&](const auto& entry) { return IsMatchingRegister(entry.get(), tag); };
    const auto holdsMatch = [&](const auto& config) {
        return config && std::ranges::any_of(config->registers, matches);
    };
    return std::ranges::any_of(renderer.GetModifiers(), matches) ||
        std::ranges::any_of(renderer.GetModifierConfigs(), holdsMatch);
}

} // namespace

LocalizedRichTextValidationResult ValidateForRenderer(std::string_view logicalText, const RichText* renderer)
{
    if (!renderer)
        throw ArgumentException("A text component is required.", "renderer");
    const LocalizedRichTextValidationResult result = Validate(logicalText);
    if (!result.IsValid())
        return result;
    for (const LocalizedRichTextTag tag : SupportedTags) {
        // The first gap in SupportedTags order ends the search: if Bold and Size both lack a
        // modifier, Bold is reported. The position is -1 because no place in the text is at fault.
        if (HasTag(result.RequiredTags, tag) && !HasRendererModifier(*renderer, tag))
            return Invalid(LocalizedRichTextValidationError::MissingRendererModifier, -1, tag, result.RequiredTags);
    }
    return result;
}

} // namespace LocalizedRichTextContract
