/*
 * Keeps the balances and the lifetime totals in step, and records which purchases have been paid.
 * Each sum is limited, so a balance stops at the end of its type's range instead of overflowing.
 */
#include "simulation/wallet/WalletData.h"

#include "base/Numbers.h"
#include "simulation/wallet/Amounts.h"

#include <algorithm>

void WalletData::AddMoney(float value)
{
    money = Finite(money + Finite(value));
    // Only gains count here: adding 100 and then -30 leaves money at 70 and totalMoney at 100.
    if (value > 0)
        totalMoney = Finite(totalMoney + value);
}

void WalletData::AddGold(int value)
{
    gold = SaturatingAdd(gold, value);
    totalGold = SaturatingAdd(totalGold, std::max(value, 0));
}

void WalletData::AddPlatina(int value)
{
    platina = SaturatingAdd(platina, value);
    totalPlatina = SaturatingAdd(totalPlatina, std::max(value, 0));
}

void WalletData::AddTotalMoneyIncome(float value)
{
    totalMoneyIncome = Finite(totalMoneyIncome + Finite(value));
}

bool WalletData::HasProcessedPurchase(const std::string& fingerprint) const
{
    return std::ranges::find(processedPurchaseFingerprints, fingerprint) != processedPurchaseFingerprints.end();
}

bool WalletData::TryApplyPurchaseReward(
    const std::string& fingerprint, float addedMoney, int addedGold, int addedPlatina)
{
    if (fingerprint.empty() || HasProcessedPurchase(fingerprint))
        return false;
    AddMoney(addedMoney);
    AddGold(addedGold);
    AddPlatina(addedPlatina);
    // AddMoney does not touch this total, so a reward of 50 has to be added to it separately.
    AddTotalMoneyIncome(addedMoney);
    processedPurchaseFingerprints.push_back(fingerprint);
    return true;
}
