#pragma once

#include <span>
#include <string_view>

enum class LocalizedTextDirectionPolicy { Locale, ForceLeftToRight, ForceRightToLeft };

enum class LogicalTextDirection { LeftToRight, RightToLeft };

namespace LocalizedTextDirectionResolver {

/// Ids are case-sensitive.
bool IsRightToLeft(std::string_view localizationId);

/// Throws for an empty id, whatever the policy, and for a value that is no policy.
LogicalTextDirection Resolve(std::string_view localizationId, LocalizedTextDirectionPolicy policy);

std::span<const std::string_view> RightToLeftLocalizationIds();

} // namespace LocalizedTextDirectionResolver
