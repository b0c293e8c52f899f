/*
 * Keeps the entries in a plain vector and finds them by a linear search on the type. Insertions
 * here go through Add, which refuses a second entry of the same type, so the constructor throws on
 * a repeated type too. The references and pointers that are handed out point into the vector, so
 * they must not be kept across a later Add, which can move the entries.
 */
#include "simulation/parameters/ParameterMap.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

ParameterMap::ParameterMap(std::initializer_list<CompanyParameter> parameters)
{
    for (const CompanyParameter& parameter : parameters)
        Add(parameter);
}

CompanyParameter& ParameterMap::Add(const CompanyParameter& parameter)
{
    if (Find(parameter.type))
        throw std::invalid_argument(fmt::format("The parameter {} is listed twice.", LowerCaseNameOf(parameter.type)));
    return entries.emplace_back(parameter);
}

CompanyParameter& ParameterMap::FindOrAdd(ParameterType type)
{
    CompanyParameter* found = Find(type);
    return found ? *found : Add({.type = type});
}

CompanyParameter* ParameterMap::Find(ParameterType type)
{
    const auto found = std::ranges::find(entries, type, &CompanyParameter::type);
    return found == entries.end() ? nullptr : &*found;
}

const CompanyParameter* ParameterMap::Find(ParameterType type) const
{
    const auto found = std::ranges::find(entries, type, &CompanyParameter::type);
    return found == entries.end() ? nullptr : &*found;
}

const CompanyParameter& ParameterMap::operator[](ParameterType type) const
{
    if (const CompanyParameter* found = Find(type))
        return *found;
    throw std::out_of_range(fmt::format("There is no parameter {}.", LowerCaseNameOf(type)));
}

int ParameterMap::LevelSum() const
{
    int sum = 0;
    for (const CompanyParameter& parameter : entries)
        sum += parameter.level;
    return sum;
}

int ParameterMap::FreeLevels() const
{
    // An entry above its maximum counts as 0 and does not offset the others: levels 3 of 5 and 7
    // of 5 give 2, not 0.
    int sum = 0;
    for (const CompanyParameter& parameter : entries)
        sum += std::max(parameter.maxLevel - parameter.level, 0);
    return sum;
}
