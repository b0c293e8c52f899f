#pragma once

#include <string>

namespace Guid {

/// A new random (version 4) identifier as 32 lower-case hexadecimal digits. It draws on the system's entropy, so it
/// neither repeats with the game's seed nor disturbs the game's random numbers.
std::string New();

} // namespace Guid
