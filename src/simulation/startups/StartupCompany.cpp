/*
 * Sells a startup's items in order and gathers their earnings. SetData() must come first, since it
 * fills the item list that the counts and purchases rely on. Update() then steps the items, which
 * call back GenerateItemIncome(); the income piles up in the shared record until CollenctIncome()
 * pays it to Logic.
 */
#include "simulation/startups/StartupCompany.h"

#include "engine/tween/Tweens.h"
#include "simulation/Logic.h"
#include "simulation/ports/GameplayAnalytics.h"
#include "simulation/ports/LevelScreens.h"
#include "simulation/startups/StartupCompanyItem.h"

namespace {

constexpr float FocusDelay = 0.1f;

} // namespace

void StartupCompany::SetData(std::shared_ptr<StartupCompanyData> data, Ref<StartupCompanyView> view)
{
    companyData = std::move(data);
    widget = std::move(view);
    if (widget)
        widget->GetWidgetObject().SetActive(false);

    const std::vector<StartupCompanyItem*> found = itemsParent->GetAllInChildren<StartupCompanyItem>();
    items.assign(found.begin(), found.end());
    // Needs the item list filled above. A record of 7 bought with 5 items present becomes 5, so
    // the loop below stays within the list.
    companyData->bought = std::min(GetBuyCount(), GetMaxCount());
    for (int index = 0; index < GetMaxCount(); ++index) {
        // Hides the item, so Unlock() has to come after it.
        items[index]->SetData(*this);
        if (index < GetBuyCount())
            items[index]->Unlock();
    }
    UpdateWidget();
}

void StartupCompany::Unlock(bool unlock)
{
    unlocked = unlock;
    if (widget)
        widget->GetWidgetObject().SetActive(unlocked);
}

void StartupCompany::Update()
{
    for (const Ref<StartupCompanyItem>& item : items)
        item->Step();
}

void StartupCompany::Buy(bool free)
{
    if (!HasItemToBuy())
        return;
    // Paid before the purchase is counted, because the price grows with the count: at cost 100
    // with 2 bought it is 200, and 250 once the third is counted.
    if (!free)
        Logic::instance->AddMoney(-GetNextCost());
    companyData->BuyItem();
    if (GameplayAnalytics::current)
        GameplayAnalytics::current->StartupItemPurchased(startupCompanyName, GetBuyCount(), free);
    RevealNextItem();
}

void StartupCompany::RevealNextItem()
{
    const auto next = std::ranges::find_if(items, [](const auto& item) { return !item->IsUnlocked(); });
    if (next == items.end())
        return;
    StartupCompanyItem& item = **next;
    item.Unlock();
    Tweens::DelayedCall(item, FocusDelay, [&item] {
        if (LevelScreens::current)
            LevelScreens::current->SetCameraFocus(item.GetObject());
    });
}

float StartupCompany::GetItemIncome() const
{
    return itemIncome * Logic::instance->GetIncomeMultiplier();
}

void StartupCompany::GenerateItemIncome()
{
    // The income boost is applied when the item earns; a later change leaves the pile as it is.
    companyData->AddIncome(GetItemIncome());
    UpdateWidget();
    IncomeEvent.Raise();
}

void StartupCompany::CollenctIncome()
{
    const float income = GetGeneratedIncome();
    companyData->ResetIncome();
    Logic::instance->AddMoney(income);
    Logic::instance->AddTotalMoneyIncome(income);
    UpdateWidget();
    IncomeEvent.Raise();
}

void StartupCompany::UpdateWidget()
{
    if (widget)
        widget->SetIncome(GetGeneratedIncome());
}
