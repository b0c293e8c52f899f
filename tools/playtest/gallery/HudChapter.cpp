/*
 * Shoots the widgets over the city, then the notices, then a city that is fully built. The notices
 * start no game of their own: they go on in the one that the widgets left, with its money and
 * time, so the two must run in this order. The crowded city replaces that game with a save of its
 * own.
 */
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

namespace {

void ShootWidgets(Gallery& gallery)
{
    GameRun& game = gallery.game;
    const auto lead = [](LevelData& level) {
        level.AddNewHoldingData(std::vector{0, 1});
        level.companies[1]->autoMode = AutoMode::Income;
    };
    StartFrom(
        game, {.money = 1250, .gold = 24, .platina = 10, .votingShares = 3, .dividendShares = 4, .editLevel = lead});
    CompanyAt(2).AddEvent(true, 1, 40);
    game.Wait(20);
    gallery.Shoot("hud_city");

    game.TapButton("CompanyWidget_0/Collect");
    GUIManager::instance->ShowFlyObject(FlyType::Gold);
    game.Wait(0.5);
    gallery.Shoot("hud_reward");
}

void ShootNotices(Gallery& gallery)
{
    GameRun& game = gallery.game;
    // Brings the area into view before its unlock widget is tapped.
    Logic::instance->ShowArea(1);
    game.Wait(2);
    game.TapButton("UnlockAreaWidget_1/Unlock");
    game.Wait(1);
    gallery.Shoot("hud_toast");
    game.Wait(2);

    GUIManager::instance->ShowHelpPopup(Sprite("things/voting_share"), "help_voting_shares");
    game.Wait(1);
    gallery.Shoot("hud_help");
    // Closes the help, so that it does not stand in the picture of the confirm popup.
    game.TapButton("HelpPopup/Ok");

    GUIManager::instance->ShowConfirmPopup("confirm_holding_delete", "holding_button_delete", {});
    game.Wait(1);
    gallery.Shoot("hud_confirm");
}

void ShootCrowdedCity(Gallery& gallery)
{
    StartFrom(gallery.game, MadeUpSave::FullyBuilt(2));
    Logic::instance->ShowArea(3);
    gallery.game.Wait(20);
    gallery.Shoot("hud_fully_built");
}

} // namespace

void ShootHud(Gallery& gallery)
{
    ShootWidgets(gallery);
    ShootNotices(gallery);
    ShootCrowdedCity(gallery);
}
