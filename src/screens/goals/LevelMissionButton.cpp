/*
 * Fills a gauge with the share of voting shares held and turns a mark on while both shares and
 * money suffice. Init ties UpdateData to the money event of the current Logic, which is remembered
 * so that Unsubscribe detaches from the same one.
 */
#include "screens/goals/LevelMissionButton.h"

#include "engine/ui/graphics/SlicedFilledImage.h"
#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/sound/AudioManager.h"

void LevelMissionButton::Init()
{
    // Drops an earlier subscription, so a repeated Init does not register the handler twice.
    Unsubscribe();
    logicOwner = Logic::instance;
    if (logicOwner)
        logicOwner->ChangeMoneyEvent.Add(*this, &LevelMissionButton::UpdateData);
}

void LevelMissionButton::UpdateData()
{
    if (!logicOwner)
        return;
    const int shares = logicOwner->GetTotalVotingShares();
    const int required = logicOwner->GetLevelMissionSharesCount();
    _fill->fillAmount = static_cast<float>(shares) / static_cast<float>(required);
    const bool met = shares >= required && logicOwner->HasMoney(logicOwner->missionCost);
    // Must be read before the mark is switched below: the sound then plays when the mission
    // becomes payable, not on every later change of money.
    if (met && !_done->GetObject().IsActiveSelf())
        AudioManager::PlaySound("notification");
    _done->GetObject().SetActive(met);
}

void LevelMissionButton::ShowLevelMissionPopupClick()
{
    GUIManager::instance->ShowLevelMissionPopup();
}

void LevelMissionButton::Unsubscribe()
{
    if (logicOwner)
        logicOwner->ChangeMoneyEvent.Remove(*this, &LevelMissionButton::UpdateData);
    logicOwner = nullptr;
}
