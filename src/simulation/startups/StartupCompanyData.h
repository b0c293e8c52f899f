#pragma once

#include "simulation/wallet/Amounts.h"

/// The saved record of a startup.
struct StartupCompanyData {
    /// The index of its area.
    int id = 0;
    int bought = 0;
    /// Earned and not yet collected.
    float generatedIncome = 0;

    int GetID() const { return id; }
    int GetBought() const { return bought; }
    void BuyItem() { ++bought; }
    float GetIncome() const { return generatedIncome; }
    void AddIncome(float value) { generatedIncome = Finite(generatedIncome + value); }
    void ResetIncome() { generatedIncome = 0; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("id", id);
        visit("bought", bought);
        visit("generatedIncome", generatedIncome);
    }
};
