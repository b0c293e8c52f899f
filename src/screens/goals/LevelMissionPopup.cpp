/*
 * Presents the mission of the current level and, when the player goes on, charges for it and loads
 * the next level. SetDataAndShow takes a fresh reading of shares, price and picture, while
 * NextLevelClick reads Logic again, so its decision does not depend on what was displayed.
 */
#include "screens/goals/LevelMissionPopup.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/common/Labels.h"
#include "simulation/Logic.h"
#include "simulation/loading/LevelLoader.h"

#include <fmt/core.h>

namespace {

/// Given back from the price, so that nobody arrives in the next city with nothing to invest.
constexpr float PocketMoney = 100;

} // namespace

void LevelMissionPopup::SetDataAndShow()
{
    const Logic& logic = *Logic::instance;
    const int shares = logic.GetTotalVotingShares();
    const int required = logic.GetLevelMissionSharesCount();
    UpdateLabels();
    _progressCounter->SetText(fmt::format("{}/{}", shares, required));
    _fill->fillAmount = static_cast<float>(shares) / static_cast<float>(required);
    ShowMoney(*_needMoneyValue, logic.missionCost);
    // Switches every postcard, so the one from an earlier level goes off. A level number beyond
    // the list leaves them all hidden.
    for (int level = 0; level < std::ssize(postcards); ++level)
        postcards[level]->SetActive(level == logic.levelNumber);
    Show();
}

void LevelMissionPopup::UpdateLabels()
{
    // Labels can be refreshed while no level is running, and the share count below needs a Logic.
    if (!_description || !Logic::instance)
        return;
    PresentWithValue(_description, this, "_description", "level_mission_shares",
        std::to_string(Logic::instance->GetLevelMissionSharesCount()));
    // The final entry of the scene order counts as the last level and gets its own button text.
    const bool lastLevel = Logic::instance->levelNumber == LevelLoader::scenesOrder.back();
    LocalizedTextView::Present(
        buttonText, this, "buttonText", Translate(lastLevel ? "level_mission_button_last" : "level_mission_button"));
}

void LevelMissionPopup::NextLevelClick()
{
    Logic& logic = *Logic::instance;
    // Shares are checked before money, so a player short of both hears about shares first. With 12
    // required and 9 held, the warning names 3.
    if (const int missing = logic.GetLevelMissionSharesCount() - logic.GetTotalVotingShares(); missing > 0) {
        GUIManager::instance->ShowWarningPopup(WarningType::Level_mission_need_shares, std::to_string(missing));
    } else if (!logic.HasMoney(logic.missionCost)) {
        GUIManager::instance->ShowWarningPopup(WarningType::Money);
    } else {
        // Apart, because a float as large as the price has no room for the difference.
        logic.AddMoney(-logic.missionCost);
        logic.AddMoney(PocketMoney);
        // Comes after both changes to the wallet, while the Logic they act on is still the current
        // one.
        LevelLoader::LoadNextLevelFromMission();
    }
}

void LevelMissionPopup::OnDestroy()
{
    LocalizedTextView::Release({_description, buttonText});
    PopupController::OnDestroy();
}
