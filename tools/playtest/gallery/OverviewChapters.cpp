/*
 * Brings the game into chosen states through made-up saves, opens the windows for holdings,
 * companies and settings by their buttons, and shoots them. A chapter's pictures build on each
 * other: a tap often acts on the window that the picture before it left open, until StartFrom sets
 * up another state.
 */
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

namespace {

void TapAndShoot(Gallery& gallery, std::string_view button, const std::string& name)
{
    gallery.game.TapButton(button);
    gallery.game.Wait(1);
    gallery.Shoot(name);
}

// Hides the windows left by the picture before, then opens the company's own window, as the
// Holding button is pressed there.
void ShootHoldingOf(Gallery& gallery, int companyID, const std::string& name)
{
    GUIManager::instance->ForceHideAll();
    GUIManager::instance->ShowCompanyWindow(CompanyAt(companyID));
    TapAndShoot(gallery, "CompanyWindow/Holding", name);
}

} // namespace

void ShootHoldings(Gallery& gallery)
{
    GameRun& game = gallery.game;
    StartFrom(game, {.money = 900, .platina = 40, .stage = 1, .votingShares = MadeUpSave::All});
    ShootHoldingOf(gallery, 0, "holding_create");
    // Confirms in the window that the picture above left open. The next picture continues in this
    // same game, so it depends on this step.
    game.TapButton("HoldingTreeWindow/Confirm");
    game.Wait(4);
    ShootHoldingOf(gallery, 2, "holding_join");

    StartFrom(game, {.editLevel = [](LevelData& level) { level.AddNewHoldingData(std::vector{0, 1}); }});
    ShootHoldingOf(gallery, 2, "holding_no_stake");

    MadeUpSave save = MadeUpSave::FullyBuilt(2);
    save.upgrades = 1;
    save.editLevel = [](LevelData& level) { level.AddNewHoldingData(std::vector{12, 13, 14}); };
    StartFrom(game, save);
    ShootHoldingOf(gallery, 14, "holding_full");

    const auto takeTheOthers = [](LevelData& level) { level.AddNewHoldingData(std::vector{0, 1, 2}); };
    StartFrom(game, {.areas = 2, .editLevel = takeTheOthers});
    // The save already holds a holding of 0, 1 and 2. This adds the data of a second one, of 4, 5
    // and 6, and hands it to the running game, which leaves company 3 between the two.
    Logic::instance->AddHolding(Logic::instance->levelData->AddNewHoldingData(std::vector{4, 5, 6}));
    ShootHoldingOf(gallery, 3, "holding_no_companies");
}

void ShootTable(Gallery& gallery)
{
    GameRun& game = gallery.game;
    StartFrom(game, {.money = 300});
    TapAndShoot(gallery, "Footer/Companies", "table_new");
    TapAndShoot(gallery, "CompaniesTableWindow/Filter", "table_empty");

    StartFrom(game, {.level = 1, .money = 60'000, .areas = 4, .stage = 2, .dividendShares = 9, .automation = 2});
    // Squares modulo 9 give only 0, 1, 4 and 7, so the purchases fall unevenly: over 36 rounds
    // company 0 gets twelve tries, and 1, 4 and 7 get eight each. The waits add up to 216 seconds
    // of play.
    for (int round = 0; round < 36; ++round) {
        CompanyAt(round * round % 9).BuyVotingShare();
        game.Wait(6);
    }
    CompanyAt(1).AddEvent(true, 1, 40);
    CompanyAt(4).AddEvent(false, 0.5f, 40);
    TapAndShoot(gallery, "Footer/Companies", "table_news");
    game.TapButton("CompaniesTableWindow/Filter");
    TapAndShoot(gallery, "CompaniesTableWindow/Sort", "table_mine");
}

void ShootSettings(Gallery& gallery)
{
    GameRun& game = gallery.game;
    StartFrom(game);
    game.TapButton("TopBar/Settings");
    TapAndShoot(gallery, "SettingsPopup/Music", "settings");
    TapAndShoot(gallery, "SettingsPopup/Language", "settings_languages");
    TapAndShoot(gallery, "Regions/MIDDLE EAST & SOUTH ASIA", "settings_languages_middle_east");
    TapAndShoot(gallery, "Regions/ASIA & PACIFIC", "settings_languages_asia");
}
