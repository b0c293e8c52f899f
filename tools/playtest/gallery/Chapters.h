/*
 * Lists the gallery's chapters as pairs of a name and a function, so that a caller can walk
 * through them or pick one by name without knowing what it shoots.
 */
#pragma once

#include <string_view>

class Gallery;

// The function gets the gallery and brings the game into the state it needs by itself.
struct Chapter {
    std::string_view name;
    void (*shoot)(Gallery&);
};

// Each chapter finds no game running and nothing saved.

void ShootLoader(Gallery& gallery);
void ShootTutorial(Gallery& gallery);
/// The steps at the table of companies, for a player who owns many.
void ShootRichTutorial(Gallery& gallery);
// Uses three saves in turn: a newcomer, an owner and a fully built level.
void ShootCompany(Gallery& gallery);
void ShootHud(Gallery& gallery);
void ShootHoldings(Gallery& gallery);
void ShootTable(Gallery& gallery);
void ShootSettings(Gallery& gallery);
void ShootCities(Gallery& gallery);
void ShootBuildings(Gallery& gallery);
void ShootScripts(Gallery& gallery);
void ShootShop(Gallery& gallery);
void ShootAds(Gallery& gallery);
void ShootFactory(Gallery& gallery);
void ShootStartup(Gallery& gallery);
void ShootBonuses(Gallery& gallery);
void ShootGoals(Gallery& gallery);

// A new chapter needs both a declaration above and a row here. Being inline, the table is one
// object shared by the sources that include it.
inline constexpr Chapter Chapters[] = {
    {"loader", ShootLoader},
    {"tutorial", ShootTutorial},
    {"tutorial-rich", ShootRichTutorial},
    {"hud", ShootHud},
    {"cities", ShootCities},
    {"buildings", ShootBuildings},
    {"company", ShootCompany},
    {"holdings", ShootHoldings},
    {"table", ShootTable},
    {"settings", ShootSettings},
    {"scripts", ShootScripts},
    {"shop", ShootShop},
    {"ads", ShootAds},
    {"factory", ShootFactory},
    {"startup", ShootStartup},
    {"bonuses", ShootBonuses},
    {"goals", ShootGoals},
};
