#pragma once

#include "simulation/wallet/Curr.h"

#include <algorithm>
#include <string>
#include <vector>

struct PurchaseItem {
    Curr currency = Curr::Money;
    float amount = 0;

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("currency", currency);
        visit("amount", amount);
    }
};

/// A product of the store's catalogue, and what it pays.
struct MyPurchase {
    std::string ID;
    /// In percent. Above 0 marks an offer.
    int discount = 0;
    std::vector<PurchaseItem> items;

    bool HasMoney() const
    {
        return std::any_of(items.begin(), items.end(), [](const auto& item) { return item.currency == Curr::Money; });
    }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("ID", ID);
        visit("discount", discount);
        visit("items", items);
    }
};
