#pragma once

#include <algorithm>
#include <compare>
#include <string_view>

/// Character rules that are the same in every culture.
namespace Ascii {

constexpr bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

constexpr char ToLower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

/// Orders by bytes, with a to z counting as A to Z.
constexpr std::strong_ordering CompareIgnoreCase(std::string_view left, std::string_view right)
{
    const auto upper = [](unsigned char byte) { return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte; };
    return std::lexicographical_compare_three_way(
        left.begin(), left.end(), right.begin(), right.end(), [&](char a, char b) { return upper(a) <=> upper(b); });
}

constexpr bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    return std::is_eq(CompareIgnoreCase(left, right));
}

} // namespace Ascii
