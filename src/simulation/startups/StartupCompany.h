#pragma once

#include "base/Event.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "simulation/startups/StartupCompanyData.h"

#include <memory>

class StartupCompanyItem;
class StartupCompanyView;

/// A row of small buildings that are bought one after another. What they earn piles up until it is collected.
/// It steps its items' timers, hidden ones included, so it stands outside the content that a locked area hides.
class StartupCompany : public Component {
public:
    /// The text key of its name, which also names it to analytics.
    std::string startupCompanyName;
    /// The price of the first item.
    float cost = 0;
    /// In seconds.
    float itemPeriod = 1;
    float itemIncome = 0;
    Sprite logo;
    Sprite itemImage;
    /// The text key of an item's name.
    std::string itemNameTag;
    Ref<GameObject> itemsParent;
    /// What its widget floats over.
    Ref<GameObject> center;

    /// Raised when income is earned or collected.
    Event<> IncomeEvent;

    /// Binds the record and shows the items that it counts as bought. The widget may be empty.
    void SetData(std::shared_ptr<StartupCompanyData> data, Ref<StartupCompanyView> view);
    void Unlock(bool unlock);
    bool IsUnlocked() const { return unlocked; }

    /// Does nothing when no item is left. Funds are the caller's to test.
    void Buy(bool free);
    bool HasItemToBuy() const { return GetBuyCount() < GetMaxCount(); }
    float GetNextCost() const { return cost + cost * static_cast<float>(GetBuyCount()) * 0.5f; }
    int GetBuyCount() const { return companyData->GetBought(); }
    int GetMaxCount() const { return static_cast<int>(items.size()); }

    /// What one item and all bought items earn a period, the income boost included.
    float GetItemIncome() const;
    float GetTotalIncome() const { return GetItemIncome() * static_cast<float>(GetBuyCount()); }
    float GetTotalIncomePerSecond() const { return GetTotalIncome() / itemPeriod; }

    void GenerateItemIncome();
    void CollenctIncome();
    float GetGeneratedIncome() const { return companyData->GetIncome(); }
    void UpdateWidget();

protected:
    void Update() override;

private:
    void RevealNextItem();

    std::vector<Ref<StartupCompanyItem>> items;
    std::shared_ptr<StartupCompanyData> companyData = std::make_shared<StartupCompanyData>();
    Ref<StartupCompanyView> widget;
    bool unlocked = false;
};
