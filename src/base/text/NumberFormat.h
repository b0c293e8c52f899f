#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How a culture separates the digits of a number.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// Digits in the group next to the decimal separator, and in each one to its left.
    int firstGroup = 3;
    int laterGroups = 3;
};

/// The number as text, in Latin digits and with no directional marks. Halves round away from zero, and a number
/// that rounds to zero has no sign. The pattern is one of:
///
///     ""             every digit needed to tell the number from its neighbours
///     "N2", "F2"     so many decimals, with and without group separators
///     "D2"           a whole number padded with zeros to so many digits
///     "#,0.0#"       "0" is a digit always shown, "#" one shown when it matters, and "," asks for groups;
///                    other text around them stands as it is, and a "%" in it multiplies by 100
std::string FormatNumber(float value, std::string_view pattern, const NumberSymbols& symbols);
std::string FormatNumber(double value, std::string_view pattern, const NumberSymbols& symbols);
std::string FormatNumber(std::int64_t value, std::string_view pattern, const NumberSymbols& symbols);
