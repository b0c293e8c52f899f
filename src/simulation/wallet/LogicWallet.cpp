/*
 * Changes the player's currencies through walletData and then tells the listeners and the screen.
 * The Add methods refuse a non-finite amount or a missing wallet before they touch anything. A
 * store purchase takes a stricter path: it is paid once per fingerprint, saved at once, and
 * announced only when the save has succeeded. The end of the income boost is kept in the
 * preferences, apart from the wallet, and the income per tick is summed afresh on each call.
 */
#include "simulation/Logic.h"

#include "base/Diagnostics.h"
#include "base/Log.h"
#include "platform/Preferences.h"
#include "simulation/companies/Company.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/records/RecordStore.h"
#include "simulation/startups/StartupCompany.h"
#include "simulation/wallet/MyPurchase.h"

#include <fmt/core.h>

#include <cmath>

namespace {

// Saved end times are found by this exact spelling, so changing it would lose them.
constexpr const char* IncomeBoostKey = "incomeMultiplyerEndTime";
constexpr double IncomeBoostMinutes = 5;

/// A failing screen must never stop a payment, so each listener runs on its own.
template <class... Args>
void RaiseEach(const Event<Args...>& event, std::string_view name, Args... args)
{
    for (const Callback<Args...>& listener : event.GetListeners()) {
        try {
            listener(args...);
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("Currency {} listener failed: {}", name, TypeName(error)));
        }
    }
}

// By the time this runs the currency has been added, so an exception from the screen is logged and
// goes no further.
void ShowRewardEffect(FlyType type)
{
    try {
        if (LevelScreens::current)
            LevelScreens::current->ShowFlyObject(type);
    } catch (const std::exception& error) {
        Log::Warning("Currency reward effect failed: " + TypeName(error));
    }
}

struct PurchaseReward {
    float money = 0;
    int gold = 0;
    int platina = 0;
};

// Items of the same currency make one sum: Gold items of 100 and 50 give gold 150. An empty list
// gives zeros.
PurchaseReward SumItems(const MyPurchase& purchase)
{
    PurchaseReward reward;
    for (const PurchaseItem& item : purchase.items) {
        if (item.currency == Curr::Money)
            reward.money = Finite(reward.money + Finite(item.amount));
        else if (item.currency == Curr::Gold)
            reward.gold = SaturatingAdd(reward.gold, ToInt(item.amount));
        else if (item.currency == Curr::Platina)
            reward.platina = SaturatingAdd(reward.platina, ToInt(item.amount));
    }
    return reward;
}

} // namespace

bool Logic::IsWalletReady(std::string_view currencyName) const
{
    if (!walletData)
        Log::Warning(fmt::format("Currency {} change skipped: wallet is not ready.", currencyName));
    return walletData.has_value();
}

bool Logic::AcceptsChange(std::string_view currencyName, float value) const
{
    // An infinite amount would otherwise reach WalletData::AddMoney, where Finite turns it into
    // the largest float.
    if (std::isfinite(value))
        return IsWalletReady(currencyName);
    Log::Warning(fmt::format("Currency {} change skipped: the amount is {}.", currencyName, value));
    return false;
}

void Logic::AddMoney(float value)
{
    if (!AcceptsChange("money", value))
        return;
    // The wallet changes before the event, so a listener that reads the balance finds the new one.
    walletData->AddMoney(value);
    AnnounceMoney(value);
}

void Logic::AddGold(float value)
{
    if (!AcceptsChange("gold", value))
        return;
    walletData->AddGold(ToInt(value));
    AnnounceGold(value > 0);
}

void Logic::AddPlatina(float value)
{
    if (!AcceptsChange("platina", value))
        return;
    walletData->AddPlatina(ToInt(value));
    AnnouncePlatina(value > 0);
}

// Raises only the lifetime income: the balance stays as it is and no event is raised.
void Logic::AddTotalMoneyIncome(float value)
{
    if (AcceptsChange("money", value))
        walletData->AddTotalMoneyIncome(value);
}

void Logic::AnnounceMoney(float value)
{
    RaiseEach(ChangeMoneyEvent, "money");
    // Spending raises the change event too, but the tutorial hears of gains alone.
    if (value > 0)
        RaiseEach(tutorialAddMoney, "tutorial_money", value);
}

void Logic::AnnounceGold(bool gained)
{
    RaiseEach(ChangeGoldEvent, "gold");
    if (gained)
        ShowRewardEffect(FlyType::Gold);
}

void Logic::AnnouncePlatina(bool gained)
{
    RaiseEach(ChangePlatinaEvent, "platina");
    if (gained)
        ShowRewardEffect(FlyType::Platina);
}

// True means that the purchase is on record as paid, now or earlier, and rewardApplied tells
// which. A second call with the same fingerprint returns true, leaves rewardApplied false and pays
// nothing.
bool Logic::TryApplyPurchaseReward(const MyPurchase* purchase, const std::string& fingerprint, bool& rewardApplied)
{
    rewardApplied = false;
    if (!purchase || !walletData || fingerprint.empty())
        return false;
    if (walletData->HasProcessedPurchase(fingerprint))
        return true;

    const auto [money, gold, platina] = SumItems(*purchase);
    // A full copy, taken before the reward goes in, is what TryStoreWallet puts back when the save
    // fails.
    const WalletData before = *walletData;
    // The amounts and the fingerprint are in the same record, so one save covers both. Were they
    // stored apart, a failure in between could pay twice or not at all.
    if (!walletData->TryApplyPurchaseReward(fingerprint, money, gold, platina) || !TryStoreWallet(before))
        return false;

    rewardApplied = true;
    if (money != 0) {
        AnnounceMoney(money);
        ShowRewardEffect(FlyType::Money);
    }
    if (gold != 0)
        AnnounceGold(gold > 0);
    if (platina != 0)
        AnnouncePlatina(platina > 0);
    return true;
}

/// On failure the wallet goes back to `before`, and its stored text to what it was.
bool Logic::TryStoreWallet(const WalletData& before)
{
    // Both are read before the save, since saving replaces the text that a failure has to bring
    // back.
    const bool wasStored = Prefs().HasKey(RecordStore::WalletKey);
    const std::string storedText = RecordStore::ReadText(RecordStore::WalletKey);
    try {
        RecordStore::Save(RecordStore::WalletKey, *walletData);
        Prefs().Flush();
        return true;
    } catch (const std::exception& error) {
        walletData = before;
        // A key that was missing before is removed again, so that HasKey answers as it did.
        if (wasStored)
            RecordStore::WriteText(RecordStore::WalletKey, storedText);
        else
            Prefs().DeleteKey(RecordStore::WalletKey);
        Log::Warning("Purchase reward save failed: " + TypeName(error));
        return false;
    }
}

void Logic::SetIncomeMultiplyerEndTime()
{
    // Counts from now and does not extend a running boost: a second call after 2 minutes ends it
    // at minute 7, not 10.
    incomeMultiplyerEndTime = DateTime::Now().AddMinutes(IncomeBoostMinutes);
    Prefs().SetString(IncomeBoostKey, incomeMultiplyerEndTime.ToString());
    RecordStore::Flush();
}

void Logic::LoadIncomeBoost()
{
    // A text that does not parse becomes DateTime::Min(), which lies before any present time.
    incomeMultiplyerEndTime = DateTime::TryParse(Prefs().GetString(IncomeBoostKey)).value_or(DateTime::Min());
}

float Logic::GetTotalPlayerIncomePerTick() const
{
    float income = 0;
    // Rates are per second, so trendTimerMax turns them into the amount for one tick: a rate of 2
    // with a trendTimerMax of 5 adds 10.
    for (const Company* company : GetLoadedCompanies())
        income += company->GetPlayerIncomePerSecond() * trendTimerMax;
    for (const Ref<Area>& area : areas) {
        // A startup company in an area that is still locked earns nothing here.
        if (area->IsUnlocked() && area->startupCompany)
            income += area->startupCompany->GetTotalIncomePerSecond() * trendTimerMax;
    }
    return income;
}
