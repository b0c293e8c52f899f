/*
 * Stages what the game hands out or asks for: tasks, missions, the factory, a startup company and
 * the bonuses for coming back. Most scenes start from a made-up save and then tap through windows,
 * and a later picture in a scene relies on the taps before it. Tasks and missions make up one
 * chapter.
 */
#include "localization/LocalizationService.h"
#include "platform/Preferences.h"
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "simulation/Logic.h"

namespace {

// The wait falls between the tap and the picture, so the caller picks the moment of an animation
// to catch.
void TapAndShoot(Gallery& gallery, std::string_view button, const std::string& picture, double seconds = 1)
{
    gallery.game.TapButton(button);
    gallery.game.Wait(seconds);
    gallery.Shoot(picture);
}

MadeUpSave WithTask(GameTask task)
{
    // The task is captured by value, since the edit runs after this function has returned.
    return {.money = 4200, .votingShares = 3, .dividendShares = 4, .editLevel = [task](LevelData& level) {
                level.GetGameTask() = task;
            }};
}

void ShootTasks(Gallery& gallery)
{
    StartFrom(gallery.game, WithTask({CompanyEventType::VotingBuyCompany, 1, 5, 3, 7, Curr::Gold, true}));
    gallery.game.Wait(4);
    gallery.Shoot("task_offered");
    TapAndShoot(gallery, "TaskButton/Task", "task_open");

    // This task carries 5 and 5 where the one above carries 5 and 3, and so it is shot as
    // complete.
    StartFrom(gallery.game, WithTask({CompanyEventType::DividendBuyCompany, 0, 5, 5, 1850, Curr::Money, true}));
    TapAndShoot(gallery, "TaskButton/Task", "task_complete");
}

void ShootMissions(Gallery& gallery)
{
    StartFrom(gallery.game, {.money = 84000, .areas = 3, .stage = 1, .votingShares = 9});
    TapAndShoot(gallery, "Footer/Mission", "mission_open");

    StartFrom(gallery.game, MadeUpSave::FullyBuilt(1));
    // Shot before the tap, to show the city while the mission's window is still closed.
    gallery.Shoot("mission_ready");
    TapAndShoot(gallery, "Footer/Mission", "mission_met");

    StartFrom(gallery.game, MadeUpSave::FullyBuilt(2));
    TapAndShoot(gallery, "Footer/Mission", "mission_last");
}

} // namespace

void ShootFactory(Gallery& gallery)
{
    StartFrom(gallery.game, {.money = 12000});
    TapAndShoot(gallery, "IngotsFactoryWidget/Open", "factory");
    // These buttons belong to the window that the picture above left open.
    gallery.game.TapButton("Timer/Upgrade");
    gallery.game.TapButton("Timer/Upgrade");
    gallery.game.TapButton("Prestige/Upgrade");
    gallery.game.Away(600);
    gallery.game.Wait(2);
    gallery.Shoot("factory_waiting");
}

void ShootStartup(Gallery& gallery)
{
    StartFrom(gallery.game, {.money = 9000, .areas = 2, .startupItems = 2});
    Logic::instance->ShowArea(1);
    gallery.game.Wait(12);
    TapAndShoot(gallery, "StartupCompanyWidget_startup_lemonade/Open", "startup");
    // Switches to a right-to-left language while the window is open, so the same window is shot in
    // both directions.
    Localization::LocalizationService::Instance()->Localization("Hebrew");
    gallery.game.Wait(1);
    gallery.Shoot("startup_mirrored");
}

void ShootBonuses(Gallery& gallery)
{
    const auto leaveForADay = [](Preferences& preferences) {
        // Both marks are set 25 hours back, an hour more than a full day.
        for (const char* mark : {"dailyBonus", "offlineIncomeTimer"})
            preferences.SetString(mark, DateTime::Now().AddHours(-25).ToBinaryText());
    };
    StartFrom(gallery.game, {.money = 3000, .dividendShares = 5, .automation = 2, .editPreferences = leaveForADay});
    gallery.game.Wait(3);
    gallery.Shoot("offline_income");
    // The long wait lets the daily bonus come up after the claim, as the next tap needs its popup.
    TapAndShoot(gallery, "OfflineIncomePopup/Claim", "daily_bonus", 11);
    // Catches the case 2.7 seconds after the tap; the reward is shot two seconds later, at 4.7.
    TapAndShoot(gallery, "DailyBonusPopup/Case1", "daily_bonus_opening", 2.7);
    gallery.game.Wait(2);
    gallery.Shoot("daily_bonus_reward");
}

void ShootGoals(Gallery& gallery)
{
    ShootTasks(gallery);
    ShootMissions(gallery);
}
