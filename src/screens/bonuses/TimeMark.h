#pragma once

#include "base/time/DateTime.h"

/// Moments kept in the preferences, unflushed, from which the bonuses count.
namespace TimeMark {

/// A mark that is missing, "0" or unreadable is set to now, so that no time has passed since it.
DateTime LoadDate(std::string_view key);
void SaveCurrentDate(std::string_view key);

} // namespace TimeMark
