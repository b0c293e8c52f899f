/*
 * Shows what a locked area costs and carries out the purchase. SetData() fills the labels and
 * subscribes the two colour methods to the wallet's events, and Delete() has to remove the same
 * pairs. A click repeats the colours' wallet tests before it asks Logic for the area.
 */
#include "screens/widgets/UnlockAreaWidget.h"

#include "engine/scene/Transform.h"
#include "engine/text/TextLabel.h"
#include "screens/GUIManager.h"
#include "screens/common/Labels.h"
#include "simulation/Logic.h"
#include "simulation/sound/AudioManager.h"

void UnlockAreaWidget::SetData(int id, GameObject& center, float money, int gold)
{
    Logic::instance->ChangeMoneyEvent.Add(*this, &UnlockAreaWidget::UpdateMoneyColor);
    Logic::instance->ChangeGoldEvent.Add(*this, &UnlockAreaWidget::UpdateGoldColor);
    GetObject().SetName("UnlockAreaWidget_" + std::to_string(id));
    areaID = id;
    areaCenter = center;
    moneyCost = money;
    goldCost = gold;
    ShowMoney(*moneyCostText, moneyCost);
    goldCostText->SetText(std::to_string(goldCost));
    // The id counts from 0 and the label from 1, so id 3 shows as 4.
    areaNumberText->SetText(std::to_string(areaID + 1));
}

void UnlockAreaWidget::UpdateMoneyColor()
{
    // The click makes this same test, so the colour tells beforehand whether the money warning
    // would come.
    moneyCostText->color = Logic::instance->HasMoney(moneyCost) ? normal : bad;
}

void UnlockAreaWidget::UpdateGoldColor()
{
    goldCostText->color = Logic::instance->HasGold(goldCost) ? normal : bad;
}

void UnlockAreaWidget::UnlockAreaCLick()
{
    Logic& logic = *Logic::instance;
    if (!logic.HasMoney(moneyCost))
        return GUIManager::instance->ShowWarningPopup(WarningType::Money);
    if (!logic.HasGold(goldCost))
        return GUIManager::instance->ShowWarningPopup(WarningType::Gold);
    // Markers count from 1, so this id is the number that the area before shows.
    if (!logic.CanUnlockArea(areaID))
        return GUIManager::instance->ShowWarningPopup(WarningType::Unlock_area_first, std::to_string(areaID));
    // Only the id is passed on; the costs kept here serve the labels and the checks.
    logic.UnlockArea(areaID);
    AudioManager::PlaySound("upgrade");
}

void UnlockAreaWidget::Delete()
{
    Logic::instance->ChangeMoneyEvent.Remove(*this, &UnlockAreaWidget::UpdateMoneyColor);
    Logic::instance->ChangeGoldEvent.Remove(*this, &UnlockAreaWidget::UpdateGoldColor);
}

void UnlockAreaWidget::Awake()
{
    initialScale = GetTransform().GetLocalScale();
}
