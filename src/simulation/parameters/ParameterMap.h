#pragma once

#include "simulation/parameters/CompanyParameter.h"

#include <initializer_list>
#include <vector>

/// Parameters by type, in the order in which they were added.
class ParameterMap {
public:
    ParameterMap() = default;
    ParameterMap(std::initializer_list<CompanyParameter> parameters);

    /// Throws `std::invalid_argument` when the type is already there.
    CompanyParameter& Add(const CompanyParameter& parameter);
    /// A type that is not there yet is added with level 0 and maximum 0.
    CompanyParameter& FindOrAdd(ParameterType type);

    CompanyParameter* Find(ParameterType type);
    const CompanyParameter* Find(ParameterType type) const;
    /// Throws `std::out_of_range` when the type is not there.
    const CompanyParameter& operator[](ParameterType type) const;

    int Count() const { return static_cast<int>(entries.size()); }
    int LevelSum() const;
    /// How many upgrades are left before every parameter is at its maximum.
    int FreeLevels() const;

    const std::vector<CompanyParameter>& Values() const { return entries; }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<CompanyParameter> entries;
};
