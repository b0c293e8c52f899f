#pragma once

class GameRun;

// For a rewarded video that has just been asked for. Both throw when none shows, and return when it is over.

/// Watches it to the end, which earns the reward.
void WatchVideo(GameRun& game);
/// Closes it early.
void SkipVideo(GameRun& game);
