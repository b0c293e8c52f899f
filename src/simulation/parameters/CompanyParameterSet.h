#pragma once

#include "simulation/parameters/ParameterMap.h"

#include <algorithm>

/// Keeps one entry for each parameter type, with the highest level that was added for it.
class CompanyParameterSet {
public:
    CompanyParameterSet() = default;

    explicit CompanyParameterSet(const std::vector<CompanyParameter>& parameters)
    {
        for (const CompanyParameter& parameter : parameters)
            Add(parameter);
    }

    void Add(const CompanyParameter& parameter)
    {
        if (CompanyParameter* known = set.Find(parameter.type))
            known->level = std::max(known->level, parameter.level);
        else
            set.Add(parameter);
    }

    const CompanyParameter* Get(ParameterType type) const { return set.Find(type); }
    const std::vector<CompanyParameter>& GetList() const { return set.Values(); }

private:
    ParameterMap set;
};
