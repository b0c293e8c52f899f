/*
 * Collects distinct candidates and moves a cursor round them; items are never removed, so index
 * stays valid.
 */
#include "simulation/holdings/HoldingIterator.h"

#include "simulation/companies/CompanyData.h"
#include "simulation/holdings/HoldingData.h"

#include <algorithm>

void HoldingIterator::AddItem(const HoldingData& holding)
{
    AddItem({.id = holding.GetID(), .isHolding = true});
}

void HoldingIterator::AddItem(const CompanyData& company)
{
    AddItem({.id = company.GetID(), .isHolding = false});
}

void HoldingIterator::AddItem(HoldingIteratorItem item)
{
    // Equality covers isHolding as well, so holding 2 and company 2 can both be listed.
    if (std::ranges::find(set, item) == set.end())
        set.push_back(item);
}

void HoldingIterator::Next()
{
    if (!set.empty())
        index = (index + 1) % set.size();
}

void HoldingIterator::Previous()
{
    // Adding the size first keeps the unsigned index from underflowing: 0 of 3 becomes 2.
    if (!set.empty())
        index = (index + set.size() - 1) % set.size();
}

std::optional<HoldingIteratorItem> HoldingIterator::Get() const
{
    if (set.empty())
        return std::nullopt;
    return set[index];
}
