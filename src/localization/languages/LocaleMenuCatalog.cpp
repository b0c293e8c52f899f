/*
 * Holds the sorted list of menu languages and an index by id, both built once from the table at
 * first use. The listing functions hand out views of that list, while the lookups go through the
 * index.
 */
#include "localization/languages/LocaleMenuCatalog.h"

#include "base/Exceptions.h"
#include "localization/core/Ascii.h"
#include "localization/languages/LocaleMenuTable.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace {

// Lets a tuple compare its text members without regard to letter case.
struct AnyCase {
    std::string_view text;

    auto operator<=>(const AnyCase& other) const { return Ascii::CompareIgnoreCase(text, other.text); }
};

/// The language that names its group comes first in it.
int GetVariantSortRank(const LocaleMenuEntry& entry)
{
    // Dutch gets 0 and so precedes DutchBelgium, although the flag "belgium" sorts before
    // "netherlands". In a group named after no id, all members get 1 and the flag decides.
    return Ascii::EqualsIgnoreCase(entry.LocalizationId, entry.SortGroup) ? 0 : 1;
}

auto MenuOrder(const LocaleMenuEntry& entry)
{
    // The first differing member decides, so the order here is the menu's order. Region compares
    // by its place in the enum, which means that reordering LocaleMenuRegion reorders the menu.
    return std::tuple(entry.Region, AnyCase{entry.SortGroup}, GetVariantSortRank(entry), AnyCase{entry.FlagAssetName},
        AnyCase{entry.EnglishName}, AnyCase{entry.LocalizationId}, AnyCase{entry.NativeRegion},
        AnyCase{entry.NativeName});
}

/// Entries that tie keep their order in the table.
std::vector<LocaleMenuEntry> GetSortedMenuEntries()
{
    std::vector<LocaleMenuEntry> entries = CreateLocaleMenuEntries();
    std::ranges::stable_sort(entries, std::less(), MenuOrder);
    return entries;
}

// The index points into the vector, so the entries must be sorted before it is filled and must not
// move afterwards. A copy of the catalog would still point into the original's entries.
struct Catalog {
    std::vector<LocaleMenuEntry> SortedMenuEntries = GetSortedMenuEntries();
    std::unordered_map<std::string_view, const LocaleMenuEntry*> EntriesByLocalizationId;

    Catalog()
    {
        // If two entries shared an id, both would be listed, but lookups would find the later one.
        for (const LocaleMenuEntry& entry : SortedMenuEntries)
            EntriesByLocalizationId[entry.LocalizationId] = &entry;
    }
};

const Catalog& GetCatalog()
{
    // Built during the first call; C++ makes other threads wait until it is complete.
    static const Catalog catalog;
    return catalog;
}

} // namespace

std::string LocaleMenuEntry::NativeDisplayName() const
{
    const std::string name(NativeName);
    return NativeRegion.empty() ? name : name + " (" + std::string(NativeRegion) + ")";
}

std::span<const LocaleMenuEntry> LocaleMenuCatalog::Entries()
{
    // Every language of the catalogue is a runtime localization.
    return TargetEntries();
}

std::span<const LocaleMenuEntry> LocaleMenuCatalog::TargetEntries()
{
    return GetCatalog().SortedMenuEntries;
}

bool LocaleMenuCatalog::TryGetEntry(std::string_view localizationId, LocaleMenuEntry& entry)
{
    const auto& entries = GetCatalog().EntriesByLocalizationId;
    const auto found = entries.find(localizationId);
    // Assigned in both cases, so nothing from an earlier lookup remains in the caller's entry.
    entry = found != entries.end() ? *found->second : LocaleMenuEntry{};
    return found != entries.end();
}

bool LocaleMenuCatalog::IsRuntimeLocalization(std::string_view localizationId)
{
    return GetCatalog().EntriesByLocalizationId.contains(localizationId);
}

std::string_view LocaleMenuCatalog::GetRegionTitle(LocaleMenuRegion region)
{
    switch (region) {
    case LocaleMenuRegion::Americas: return "AMERICAS";
    case LocaleMenuRegion::Europe: return "EUROPE";
    case LocaleMenuRegion::Africa: return "AFRICA";
    case LocaleMenuRegion::MiddleEastSouthAsia: return "MIDDLE EAST & SOUTH ASIA";
    case LocaleMenuRegion::AsiaPacific: return "ASIA & PACIFIC";
    }
    throw ArgumentOutOfRangeException("region");
}
