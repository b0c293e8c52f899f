/*
 * Fills the ring from the economy's timer on every frame, and swaps the two play colours when that
 * timer starts over. UpdateData sets the icon and the starting colours from the play state.
 */
#include "screens/hud/PlayStateButton.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/SlicedFilledImage.h"
#include "simulation/Logic.h"

void PlayStateButton::UpdateData()
{
    const bool playing = Logic::instance->playState;
    playButtonImage->sprite = playing ? pauseSprite : playSprite;
    playButtonImage->color = progressImage->color = playing ? playColorTwo : pauseColor;
    bgImage->color = playColorOne;
}

void PlayStateButton::Update()
{
    const Logic& logic = *Logic::instance;
    // A timer that has dropped, say from 9.9 to 0.1, has begun a new tick.
    if (lastTimer > logic.trendTimer) {
        colorState = !colorState;
        progressImage->color = colorState ? playColorOne : playColorTwo;
        bgImage->color = colorState ? playColorTwo : playColorOne;
    }
    progressImage->fillAmount = logic.trendTimer / logic.trendTimerMax;
    lastTimer = logic.trendTimer;
}
