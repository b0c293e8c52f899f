/*
 * Turns a list of languages into picker rows with region headers, and works out which of those
 * rows a scrolled viewport needs.
 */
#include "localization/languages/LocalePickerModel.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::vector<LocalePickerItem> LocalePickerModel::Build(std::span<const LocaleMenuEntry> locales)
{
    constexpr std::size_t RegionCount = 5;
    std::vector<LocalePickerItem> items;
    items.reserve(locales.size() + RegionCount);
    for (const LocaleMenuEntry& locale : locales) {
        // Only the row just added is compared, so a region that returns later in the list gets a
        // second header.
        if (items.empty() || items.back().Region != locale.Region)
            items.push_back(
                LocalePickerItem::CreateHeader(locale.Region, LocaleMenuCatalog::GetRegionTitle(locale.Region)));
        items.push_back(LocalePickerItem::CreateLocale(locale));
    }
    return items;
}

LocalePickerVisibleRange LocalePickerModel::CalculateVisibleRange(
    int itemCount, float scrollPosition, float viewportHeight, float rowPitch, int bufferRows)
{
    if (itemCount <= 0 || viewportHeight <= 0 || rowPitch <= 0)
        return {};

    // Rows are offset in 64 bits, so a huge buffer cannot overflow before the clamp.
    const std::int64_t buffer = std::max(0, bufferRows);
    const float top = std::max(0.0f, scrollPosition);
    const auto inList = [&](std::int64_t row) {
        return static_cast<int>(std::clamp<std::int64_t>(row, 0, itemCount - 1));
    };
    // With pitch 50, scroll 120, height 200 and buffer 1, floor(2.4) - 1 and ceil(6.4) + 1 give
    // rows 1 to 8.
    return {inList(ToInt(std::floor(top / rowPitch)) - buffer),
        inList(ToInt(std::ceil((top + viewportHeight) / rowPitch)) + buffer)};
}
