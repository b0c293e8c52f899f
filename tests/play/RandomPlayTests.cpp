#include "playtest/player/RandomPlayer.h"
#include "support/PlayTest.h"

using RandomPlayTest = PlayTest;

// `playtest --random MINUTES` does the same at length.
TEST_F(RandomPlayTest, BreaksNothing)
{
    RandomPlayer player(*this, 1);
    player.Begin(RandomPlayer::Save::HalfPlayed);
    EXPECT_NO_THROW(player.Play(90));
}
