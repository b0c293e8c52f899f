#pragma once

#include <string>
#include <string_view>

namespace Sha256 {

/// The digest of the bytes as 64 lower-case hexadecimal digits.
std::string Hex(std::string_view bytes);

} // namespace Sha256
