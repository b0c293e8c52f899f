/*
 * Photographs the cities and their buildings. ShootCities shows each level when new and when fully
 * built, area by area and from afar; ShootBuildings shows each company at each stage. Windows and
 * cameras are driven directly through the game's singletons, which is possible because StartFrom
 * returns with the level ready.
 */
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "scenes/models/Models.h"
#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"

#include <fmt/core.h>

namespace {

// Levels count from 0, so this covers levels 0 to 2.
constexpr int Cities = 3;

void ShootFarView(Gallery& gallery, const std::string& name)
{
    GUIManager::instance->SwitchToCosmosCamera();
    gallery.game.Wait(2);
    gallery.Shoot(name);
}

} // namespace

void ShootCities(Gallery& gallery)
{
    for (int level = 0; level < Cities; ++level) {
        StartFrom(gallery.game, {.level = level, .money = 100});
        gallery.Shoot(fmt::format("city{}_new", level));
        ShootFarView(gallery, fmt::format("city{}_new_far", level));

        StartFrom(gallery.game, MadeUpSave::FullyBuilt(level));
        for (int area = 0; area < std::ssize(Logic::instance->areas); ++area) {
            Logic::instance->ShowArea(area);
            // Gives the camera time to reach the area before the picture.
            gallery.game.Wait(2.5);
            gallery.Shoot(fmt::format("city{}_area{}", level, area));
        }
        // Goes back to the first area, so that the far view starts from the same place however
        // many areas there were.
        Logic::instance->ShowArea(0);
        ShootFarView(gallery, fmt::format("city{}_far", level));
    }
}

void ShootBuildings(Gallery& gallery)
{
    for (int level = 0; level < Cities; ++level) {
        for (int stage = 0; stage < Models::StageCount; ++stage) {
            MadeUpSave save = MadeUpSave::FullyBuilt(level);
            // Only the stage is lowered. The share counts stay at All and are cut to the smaller
            // limits of that stage when the save is built.
            save.stage = stage;
            // A stage is part of the save, so each one takes a new start. Level 1 at stage 2 gives
            // names such as "building1_X_2" for a company X.
            StartFrom(gallery.game, save);
            for (const Ref<Company>& company : Logic::instance->companies) {
                GUIManager::instance->ShowCompanyWindow(*company);
                gallery.game.Wait(1.5);
                gallery.Shoot(fmt::format("building{}_{}_{}", level, company->GetObject().GetName(), stage));
            }
        }
    }
}
