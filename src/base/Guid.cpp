/*
 * Draws 16 random bytes, stamps the fixed version and variant bits on them and prints them without
 * dashes.
 */
#include "base/Guid.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

std::string Guid::New()
{
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(entropy()); });
    // The high half becomes 4 and the low half stays random: 0xAB turns into 0x4B.
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // variant
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}
