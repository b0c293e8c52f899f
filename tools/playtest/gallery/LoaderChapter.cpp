/*
 * Starts the game and takes one picture after 0.3 seconds.
 */
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"

void ShootLoader(Gallery& gallery)
{
    gallery.game.Start();
    gallery.game.Wait(0.3);
    gallery.Shoot("loader");
}
