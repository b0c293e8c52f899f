/*
 * Decides which way a language's text runs by looking its id up in a fixed list, unless the policy
 * forces a direction.
 */
#include "localization/formatting/LocalizedTextDirectionResolver.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace {

// A new id must go in at its sorted place, since IsRightToLeft uses a binary search, which can
// miss entries of an unsorted list. The assertion below stops the build if the order is broken.
constexpr std::string_view RightToLeftIds[] = {"Arabic", "Balochi", "CentralKurdish", "EgyptianArabic", "Farsi",
    "Hebrew", "Kashmiri", "LevantineArabic", "Pashto", "Saraiki", "Sindhi", "SouthAzerbaijani", "Urdu", "Uyghur",
    "WesternPunjabi"};
static_assert(std::ranges::is_sorted(RightToLeftIds));

} // namespace

bool LocalizedTextDirectionResolver::IsRightToLeft(std::string_view localizationId)
{
    return std::ranges::binary_search(RightToLeftIds, localizationId);
}

LogicalTextDirection LocalizedTextDirectionResolver::Resolve(
    std::string_view localizationId, LocalizedTextDirectionPolicy policy)
{
    using enum LogicalTextDirection;
    // Checked before the policy, so a forced direction rejects an empty id as well.
    if (localizationId.empty())
        throw ArgumentException("Localization ID is required.", "localizationId");
    switch (policy) {
    case LocalizedTextDirectionPolicy::Locale: return IsRightToLeft(localizationId) ? RightToLeft : LeftToRight;
    case LocalizedTextDirectionPolicy::ForceLeftToRight: return LeftToRight;
    case LocalizedTextDirectionPolicy::ForceRightToLeft: return RightToLeft;
    }
    // Reached by a number cast to the enum that matches no enumerator.
    throw ArgumentOutOfRangeException("policy");
}

std::span<const std::string_view> LocalizedTextDirectionResolver::RightToLeftLocalizationIds()
{
    return RightToLeftIds;
}
