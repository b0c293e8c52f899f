#pragma once

#include <optional>
#include <vector>

struct CompanyData;
struct HoldingData;

/// A partner for a company: a holding to join or disband, or another company to found one with.
struct HoldingIteratorItem {
    int id = 0;
    bool isHolding = false;

    bool operator==(const HoldingIteratorItem&) const = default;
};

/// The partners that one company can choose from, and a cursor that wraps round them.
class HoldingIterator {
public:
    int mainCompanyID;

    explicit HoldingIterator(int mainCompanyID) : mainCompanyID(mainCompanyID) {}

    /// A candidate that is already listed is not added again.
    void AddItem(const HoldingData& holding);
    void AddItem(const CompanyData& company);

    void Next();
    void Previous();
    /// The candidate under the cursor; none when there are no candidates.
    std::optional<HoldingIteratorItem> Get() const;

    bool isEmpty() const { return set.empty(); }
    /// True when there is more than one candidate.
    bool HasNext() const { return set.size() > 1; }

private:
    void AddItem(HoldingIteratorItem item);

    std::size_t index = 0;
    std::vector<HoldingIteratorItem> set;
};
