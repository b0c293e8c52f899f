#pragma once

#include <algorithm>
#include <vector>

/// The saved record of a holding.
struct HoldingData {
    static constexpr int MaxCompanies = 3;

    int holdingID = 0;
    /// Company ids in the order in which they joined.
    std::vector<int> companies;

    /// A company that is already listed is ignored.
    void AddCompany(int companyID)
    {
        if (!Contains(companyID))
            companies.push_back(companyID);
    }

    void RemoveCompany(int companyID) { std::erase(companies, companyID); }
    bool Contains(int companyID) const { return std::ranges::find(companies, companyID) != companies.end(); }
    const std::vector<int>& GetCompanies() const { return companies; }
    int GetID() const { return holdingID; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("holdingID", holdingID);
        visit("companies", companies);
    }
};
