#pragma once

#include <array>
#include <string_view>

enum class ParameterType { Production, Marketing, Logistic, Storage, Sales, IT, HR, Legal };
constexpr int ParameterTypeCount = 8;

constexpr std::array<std::string_view, ParameterTypeCount> EnumNames(ParameterType)
{
    return {"production", "marketing", "logistic", "storage", "sales", "it", "hr", "legal"};
}

/// Income parameters raise what a dividend share pays; speed parameters shorten the income period.
enum class ParameterClass { Income, Speed };

constexpr std::array<std::string_view, 2> EnumNames(ParameterClass)
{
    return {"income", "speed"};
}

/// "production", "it".
constexpr std::string_view LowerCaseNameOf(ParameterType type)
{
    return EnumNames(type).at(static_cast<std::size_t>(type));
}

struct CompanyParameter {
    ParameterType type = ParameterType::Production;
    int level = 0;
    /// 0 where the record only counts or sums levels.
    int maxLevel = 0;

    bool operator==(const CompanyParameter&) const = default;

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("type", type);
        visit("level", level);
        visit("maxLevel", maxLevel);
    }
};
