/*
 * Registers this component as the shared instance when it wakes, then answers lookups in its table
 * by a linear search, where a type listed twice yields its first row.
 */
#include "simulation/parameters/Defaults.h"

#include "base/Random.h"
#include "engine/scene/SingleInstance.h"

#include <algorithm>

void Defaults::Awake()
{
    ClaimInstance(instance, *this);
}

const ParameterDefault* Defaults::GetParameter(ParameterType type) const
{
    const auto found = std::ranges::find(parameterDefaults, type, &ParameterDefault::type);
    return found == parameterDefaults.end() ? nullptr : &*found;
}

ParameterClass Defaults::GetClass(ParameterType type) const
{
    if (const ParameterDefault* row = GetParameter(type))
        return row->pClass;
    throw std::out_of_range("The parameter table has no row for " + std::string(LowerCaseNameOf(type)) + ".");
}

std::vector<ParameterDefault> Defaults::GetRandomParameterList(int orderedSize, int companySize) const
{
    // With 8 rows in the table, orderedSize 5 and companySize 3, the first 5 rows are copied and 2
    // of them erased; a companySize of 10 gives all 8.
    const int count = std::clamp(std::max(orderedSize, companySize), 0, static_cast<int>(parameterDefaults.size()));
    std::vector<ParameterDefault> rows(parameterDefaults.begin(), parameterDefaults.begin() + count);
    for (int left = count; left > std::max(companySize, 0); --left)
        rows.erase(rows.begin() + Random::Range(0, left));
    return rows;
}
