/*
 * Defines three currencies and their names, listed in enumerator order.
 */
#pragma once

#include <array>
#include <string_view>

enum class Curr { Money, Gold, Platina };

constexpr std::array<std::string_view, 3> EnumNames(Curr)
{
    return {"Money", "Gold", "Platina"};
}
