/*
 * Walks through the shop as a buyer would: an offer pops up and is closed, the shop is opened, a
 * bundle is bought, and the list is dragged to its end. A second game shows another offer. The
 * rating popup comes last, in that second game, once its offer is closed.
 */
#include "engine/ui/Canvas.h"
#include "platform/Preferences.h"
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "screens/GUIManager.h"

namespace {

void WaitForOffer(GameRun& game)
{
    // Waits until the button can really be tapped, for at most 70 seconds, and then lets the popup
    // settle.
    game.WaitUntil([&] { return game.CanTap("PurchaseOfferPopup/Buy"); }, 70);
    game.Wait(1.5);
}

void ShootFirstOffer(Gallery& gallery)
{
    GameRun& game = gallery.game;
    StartFrom(game, {.money = 4200, .gold = 35, .offers = true});
    WaitForOffer(game);
    gallery.Shoot("shop_offer");
    game.TapButton("PurchaseOfferPopup/Close");
    gallery.Shoot("shop_tabs");

    game.TapButton("Footer/Shop");
    game.Wait(1);
    gallery.Shoot("shop");
    game.TapButton("combo2/Buy");
    game.Wait(1);
    gallery.Shoot("shop_confirm");
    game.TapButton("PurchaseSheet/Accept");
    game.Wait(3);
    game.TapButton("Footer/Shop");
    game.Wait(1);

    const Vec2 screen = Canvas::GetPixelRect().Size();
    // Each swipe spans 0.6 of the height: on a screen of 540 by 1170, from (270, 234) to (270,
    // 936).
    for (int swipe = 0; swipe < 3; ++swipe)
        game.Drag(screen * Vec2(0.5f, 0.2f), screen * Vec2(0.5f, 0.8f));
    game.Wait(2);
    gallery.Shoot("shop_end");
}

void ShootSecondOffer(Gallery& gallery)
{
    // Sets the count of starts in the preferences, which spares the chapter from really starting
    // the game several times.
    const auto thirdStart = [](Preferences& prefs) { prefs.SetInt("app_start_counter", 3); };
    StartFrom(gallery.game, {.level = 1, .offers = true, .editPreferences = thirdStart});
    WaitForOffer(gallery.game);
    gallery.Shoot("shop_second_offer");
    gallery.game.TapButton("PurchaseOfferPopup/Close");
}

} // namespace

void ShootShop(Gallery& gallery)
{
    ShootFirstOffer(gallery);
    ShootSecondOffer(gallery);

    GUIManager::instance->ShowRateGamePopup();
    gallery.game.Wait(1);
    gallery.Shoot("shop_rating");
}
