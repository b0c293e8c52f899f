/*
 * Photographs the company window and its popups for three players: one who has just begun, one
 * midway and one who has bought everything. TapAndShoot leaves what it opened on screen, while
 * Visit closes it again, so the choice between them decides which buttons the next step can reach.
 */
#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "screens/GUIManager.h"
#include "simulation/companies/Company.h"

namespace {

void TapAndShoot(Gallery& gallery, std::string_view button, const std::string& picture)
{
    gallery.game.TapButton(button);
    // Lets what the tap opened finish moving before the picture.
    gallery.game.Wait(1.2);
    gallery.Shoot("company_" + picture);
}

/// Opens a popup, takes its picture and closes it.
void Visit(Gallery& gallery, std::string_view button, const std::string& picture)
{
    TapAndShoot(gallery, button, picture);
    // Closed so that the popup doesn't stand in the way of the next tap.
    gallery.game.TapButton("Popups/Close");
}

void ShootNewcomer(Gallery& gallery)
{
    StartFrom(gallery.game, {.money = 12});
    TapAndShoot(gallery, "CompanyWidget_0/Open", "new");
    Visit(gallery, "CompanyWindow/Auto", "automation");
    Visit(gallery, "CompanyWindow/Issue", "issue_locked");
    // Not a Visit, because the breakdown must stay open: the IncomeBlock tapped next is reached
    // through it.
    TapAndShoot(gallery, "CompanyWindow/Departments", "breakdown");
    Visit(gallery, "IncomeBlock/Production", "boost_no_stake");
}

void ShootOwner(Gallery& gallery)
{
    StartFrom(gallery.game,
        {.level = 1,
            .money = 9e7f,
            .gold = 60,
            .platina = 40,
            .areas = 4,
            .stage = 1,
            .votingShares = MadeUpSave::All,
            .dividendShares = 14,
            .automation = 1,
            .upgrades = 1});
    gallery.game.Wait(30);
    Company& company = CompanyAt(8);
    // The news has to be made by hand, as this save leaves randomEvents off and none would come by
    // chance.
    company.AddEvent(true, 8, 100);
    GUIManager::instance->ShowCompanyNewEventButton(&company, false);
    gallery.game.Wait(1.2);
    gallery.Shoot("company_event_tab");
    TapAndShoot(gallery, "EventTab", "event");
    // Goes from the news to the company's window, where the steps below continue.
    TapAndShoot(gallery, "ToCompany", "owned");
    Visit(gallery, "CompanyWindow/Auto", "automation_second");
    Visit(gallery, "CompanyWindow/IssueNow", "issue");
    TapAndShoot(gallery, "CompanyWindow/Breakdown", "breakdown_five");
    Visit(gallery, "IncomeBlock/Production", "boost");
}

void ShootTycoon(Gallery& gallery)
{
    StartFrom(gallery.game, MadeUpSave::FullyBuilt(2));
    CompanyAt(0).ShowCompanyWindow();
    // The window was opened without a tap, at company 0; this moves to its neighbour, which the
    // remaining pictures show.
    TapAndShoot(gallery, "CompanyWindow/Previous", "grown");
    Visit(gallery, "CompanyWindow/Auto", "automation_done");
    Visit(gallery, "CompanyWindow/Issue", "issue_done");
    // Tapped without a picture, just to bring up the IncomeBlock.
    gallery.game.TapButton("CompanyWindow/Departments");
    Visit(gallery, "IncomeBlock/Production", "boost_done");
}

} // namespace

void ShootCompany(Gallery& gallery)
{
    // Each part begins with StartFrom(), so none depends on what the one before it left behind.
    ShootNewcomer(gallery);
    ShootOwner(gallery);
    ShootTycoon(gallery);
}
