#pragma once

#include <string>
#include <vector>

/// The saved record of the player's currencies, shared by all levels. Sums stop at the limits of their type.
struct WalletData {
    float money = 0;
    int gold = 0;
    int platina = 0;
    /// Lifetime gains; spending leaves them alone.
    float totalMoney = 0;
    int totalGold = 0;
    int totalPlatina = 0;
    /// Lifetime collected income and rewards.
    float totalMoneyIncome = 0;
    /// One for each store purchase that has been paid out.
    std::vector<std::string> processedPurchaseFingerprints;

    void AddMoney(float value);
    void AddGold(int value);
    void AddPlatina(int value);
    void AddTotalMoneyIncome(float value);

    bool HasProcessedPurchase(const std::string& fingerprint) const;
    /// False, with nothing changed, when the fingerprint is empty or already recorded.
    bool TryApplyPurchaseReward(const std::string& fingerprint, float addedMoney, int addedGold, int addedPlatina);

    float GetMoney() const { return money; }
    int GetGold() const { return gold; }
    int GetPlatina() const { return platina; }
    float GetTotalMoney() const { return totalMoney; }
    int GetTotalGold() const { return totalGold; }
    int GetTotalPlatina() const { return totalPlatina; }
    float GetTotalMoneyIncome() const { return totalMoneyIncome; }

    template <class Visitor>
    void Fields(Visitor& visit)
    {
        visit("money", money);
        visit("gold", gold);
        visit("platina", platina);
        visit("totalMoney", totalMoney);
        visit("totalGold", totalGold);
        visit("totalPlatina", totalPlatina);
        visit("totalMoneyIncome", totalMoneyIncome);
        visit("processedPurchaseFingerprints", processedPurchaseFingerprints);
    }
};
