/*
 * Takes the pictures of consent, rewarded videos and offers in one continuous game. The scenes run
 * in a fixed order, and each leaves its popup or video closed, so that the next can reach its
 * buttons.
 */
#include "playtest/MadeUpSave.h"
#include "playtest/Videos.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"

namespace {

void WaitFor(GameRun& game, std::string_view button)
{
    // What has just come needs a moment to settle, in which a moving offer may leave the screen again.
    for (int attempt = 0; attempt < 600; ++attempt) {
        // The button must be tappable both before and after a second of play. With 600 attempts,
        // the wait gives up after 600 seconds of game time.
        const bool wasThere = game.CanTap(button);
        game.Wait(1);
        if (wasThere && game.CanTap(button))
            return;
    }
    throw std::runtime_error("The button " + std::string(button) + " never came.");
}

void ShootBoost(Gallery& gallery)
{
    GameRun& game = gallery.game;
    WaitFor(game, "BoostTab/Open");
    game.TapButton("BoostTab/Open");
    game.Wait(1);
    gallery.Shoot("ads_boost");
    game.TapButton("AdsPopup/Video");
    game.Wait(1.5);
    gallery.Shoot("ads_video");
    game.Wait(4);
    gallery.Shoot("ads_video_end");
    // Claims the reward and closes the video, which would otherwise cover the offers that follow.
    WatchVideo(game);
}

void ShootMovingOffers(Gallery& gallery)
{
    GameRun& game = gallery.game;
    WaitFor(game, "CarOffer/Open");
    gallery.Shoot("ads_car");
    WaitFor(game, "PlaneOffer/Open");
    gallery.Shoot("ads_plane");
    // Tapped where it is at this moment, since TapButton() would wait for the moving offer to come
    // to rest. value() throws if the offer has gone.
    game.Tap(game.FindButton("PlaneOffer/Open").value().rect.Center());
    game.Wait(1);
    gallery.Shoot("ads_gift");
    game.TapButton("AdsPopup/Close");
}

void ShootFreeShares(Gallery& gallery)
{
    GameRun& game = gallery.game;
    game.TapButton("CompanyWidget_0/Open");
    // Nine taps, which lead nine companies on from the first.
    for (int visit = 1; visit < 10; ++visit)
        game.TapButton("CompanyWindow/Next");
    game.Wait(2);
    gallery.Shoot("ads_free_shares");
    game.platform.outcomes.Set("ads", "no_fill");
    game.TapButton("FreeShares/Open");
    game.Wait(1);
    gallery.Shoot("ads_not_ready");
    // Ends the "no_fill" outcome, which belongs to the platform and not to this scene.
    game.platform.outcomes.Set("ads", "ask");
}

} // namespace

void ShootAds(Gallery& gallery)
{
    // The consent form must be pending here, or the sheet awaited next would not come.
    StartFrom(gallery.game, {.money = 4200, .gold = 35, .stage = 2, .dividendShares = 3, .consentForm = true});
    WaitFor(gallery.game, "ConsentSheet/Accept");
    gallery.Shoot("ads_consent");
    gallery.game.TapButton("ConsentSheet/Accept");

    ShootBoost(gallery);
    ShootMovingOffers(gallery);
    ShootFreeShares(gallery);
}
