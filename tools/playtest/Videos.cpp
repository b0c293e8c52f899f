#include "playtest/Videos.h"

#include "playtest/GameRun.h"

namespace {

/// Long enough for the next video to load, and for its buttons to notice.
constexpr double SettleSeconds = 0.5;

} // namespace

void WatchVideo(GameRun& game)
{
    game.WaitUntil([&] { return game.FindButton("VideoSheet/Claim").has_value(); }, 10);
    game.TapButton("VideoSheet/Claim");
    game.Wait(SettleSeconds);
}

void SkipVideo(GameRun& game)
{
    game.TapButton("VideoSheet/Close");
    game.Wait(SettleSeconds);
}
