#pragma once

#include <span>
#include <string>
#include <string_view>

/// In menu order.
enum class LocaleMenuRegion { Americas, Europe, Africa, MiddleEastSouthAsia, AsiaPacific };

/// What the language menu knows of one language. The catalogue's texts live as long as the program.
struct LocaleMenuEntry {
    /// The name of the language's string table.
    std::string_view LocalizationId;
    LocaleMenuRegion Region = LocaleMenuRegion::Americas;
    /// Keeps related languages together within their region.
    std::string_view SortGroup;
    std::string_view NativeName;
    /// A country, script or variant; empty for most languages.
    std::string_view NativeRegion;
    std::string_view EnglishName;
    std::string_view FlagAssetName;
    std::string_view LegacyFlagAssetName;

    /// "Français (Canada)", or the native name alone.
    std::string NativeDisplayName() const;
};

/// Every language that the game can show. Ids are case-sensitive.
namespace LocaleMenuCatalog {

/// The languages to offer, in menu order.
std::span<const LocaleMenuEntry> Entries();

/// The whole catalogue, in menu order.
std::span<const LocaleMenuEntry> TargetEntries();

/// An unknown id gives false and an empty entry.
bool TryGetEntry(std::string_view localizationId, LocaleMenuEntry& entry);

bool IsRuntimeLocalization(std::string_view localizationId);

/// The same in every language. Throws for a value that is no region.
std::string_view GetRegionTitle(LocaleMenuRegion region);

} // namespace LocaleMenuCatalog
