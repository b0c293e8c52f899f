/*
 * Builds the parts of a presentation key that need the component or the format's segments: a
 * snapshot of layout settings and a digest of segment types. Two requests are the same only when
 * these parts and the other fields of the key are equal.
 */
#include "localization/presentation/LocalizedTextPresentationKey.h"

#include "engine/text/RichText.h"

namespace {

std::uint32_t IdentityHash(const void* object)
{
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(object);
    // Folds the upper half into the lower, so addresses that differ only above 32 bits still hash
    // differently. The widening to 64 bits keeps the shift valid where pointers are smaller.
    return static_cast<std::uint32_t>(address ^ address >> 32);
}

/// Changes when an element is replaced, added or moved.
template <class List>
std::uint32_t GetIdentityHash(const List& list)
{
    std::uint32_t hash = 17;
    // Multiplying before each step makes the order count.
    for (const auto& element : list)
        hash = hash * 31 ^ IdentityHash(element.get());
    return hash;
}

} // namespace

LocalizedTextRendererSettings LocalizedTextRendererSettings::Capture(const RichText& renderer)
{
    // Designated initializers must follow the order in which the fields are declared.
    return {.fontStack = renderer.GetFontStack().get(),
        .appearance = renderer.appearance.get(),
        .fontSize = {renderer.GetFontSize()},
        .autoSize = renderer.GetAutoSize(),
        .minFontSize = {renderer.GetMinFontSize()},
        .maxFontSize = {renderer.GetMaxFontSize()},
        .wordWrap = renderer.GetWordWrap(),
        .horizontalAlignment = renderer.GetHorizontalAlignment(),
        .verticalAlignment = renderer.GetVerticalAlignment(),
        .rectSize = renderer.GetRectTransform().GetSize(),
        .color = {{{renderer.color.r}, {renderer.color.g}, {renderer.color.b}, {renderer.color.a}}},
        .modifierCount = static_cast<int>(renderer.GetModifiers().size()),
        .modifierIdentityHash = GetIdentityHash(renderer.GetModifiers()),
        .modifierConfigCount = static_cast<int>(renderer.GetModifierConfigs().size()),
        .modifierConfigIdentityHash = GetIdentityHash(renderer.GetModifierConfigs())};
}

LocalizedTextSegmentMetadata LocalizedTextSegmentMetadata::Create(const std::vector<LocalizedTextSegment>& segments)
{
    // FNV-1a.
    std::uint64_t hash = 0xCBF29CE484222325;
    // Only types and their order enter the hash; a changed value shows in the logical text
    // instead. An empty list keeps the nonzero start value, unlike Empty(), whose hash is 0.
    for (const LocalizedTextSegment& segment : segments)
        hash = (hash ^ static_cast<std::uint8_t>(static_cast<int>(segment.Type) + 1)) * 0x100000001B3;
    return {static_cast<int>(segments.size()), hash};
}
