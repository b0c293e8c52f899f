#pragma once

#include "base/text/NumberFormat.h"

#include <concepts>
#include <string>
#include <string_view>

/// A region's rules for numbers and letter case. Making one is slow; using one is fast.
class Culture {
public:
    /// From a locale tag such as "de-DE" or "de_DE.UTF-8". An empty or unknown tag gives the invariant rules.
    explicit Culture(std::string_view localeTag);

    static const Culture& Invariant();
    /// The device's culture, which is independent of the game's language. Each application sets it anew.
    static const Culture& Current();
    static void SetCurrent(std::string_view localeTag);

    /// The normalised tag, "de-DE"; empty for the invariant culture.
    const std::string& Name() const { return name; }

    /// The number in a pattern such as "N0", "0.##", "0.00%" or "D2"; see FormatNumber.
    template <class Number>
    requires std::integral<Number> || std::floating_point<Number> std::string Format(
        Number value, std::string_view pattern = {})
    const
    {
        if constexpr (std::integral<Number>)
            return FormatNumber(static_cast<std::int64_t>(value), pattern, symbols);
        else
            return FormatNumber(value, pattern, symbols);
    }

    std::string ToUpper(std::string_view text) const;

private:
    std::string name;
    NumberSymbols symbols;
};
