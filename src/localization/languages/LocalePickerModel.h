#pragma once

#include "localization/languages/LocaleMenuCatalog.h"

#include <span>
#include <string_view>
#include <vector>

/// A row of the language list: a region's header, or a language.
struct LocalePickerItem {
    bool IsHeader = false;
    LocaleMenuRegion Region = LocaleMenuRegion::Americas;
    std::string_view RegionTitle;
    LocaleMenuEntry Locale;

    static LocalePickerItem CreateHeader(LocaleMenuRegion region, std::string_view title)
    {
        return {true, region, title, {}};
    }
    static LocalePickerItem CreateLocale(const LocaleMenuEntry& locale) { return {false, locale.Region, {}, locale}; }
};

/// Both ends are included.
struct LocalePickerVisibleRange {
    int FirstIndex = 0;
    int LastIndex = -1;

    bool IsEmpty() const { return LastIndex < FirstIndex; }
    int Count() const { return IsEmpty() ? 0 : LastIndex - FirstIndex + 1; }
    bool operator==(const LocalePickerVisibleRange&) const = default;
};

namespace LocalePickerModel {

/// The languages in the given order, with a header wherever the region changes.
std::vector<LocalePickerItem> Build(std::span<const LocaleMenuEntry> locales);

/// The rows in view and `bufferRows` more at each end, within the list. Empty when there is nothing to show.
LocalePickerVisibleRange CalculateVisibleRange(
    int itemCount, float scrollPosition, float viewportHeight, float rowPitch, int bufferRows);

} // namespace LocalePickerModel
