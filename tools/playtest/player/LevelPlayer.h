#pragma once

#include "playtest/player/Errands.h"

#include <iosfwd>
#include <vector>

/// How a level went, in seconds of play.
struct LevelReport {
    double seconds = 0;
    /// The longest time in which the wallet allowed no purchase that adds income.
    double longestDrought = 0;
    int districtsLeftLocked = 0;
};

/// Plays the running level from where it stands until its mission is paid.
class LevelPlayer {
public:
    /// Every purchase is written to `diary`.
    LevelPlayer(GameRun& game, std::ostream& diary);

    /// Throws when the game logs an error or the player is stuck.
    LevelReport Play();

private:
    void TakeTurn();
    void WatchForTrouble(const std::vector<Move>& moves);
    void Note(std::string_view deed, int subject) const;
    double GetSecondsPlayed() const;

    GameRun& game;
    std::ostream& diary;
    Errands errands;
    LevelReport report;
    double start;
    // In seconds played.
    double lastRound = 0;
    double lastChance = 0;
};

/// Throws the first error in the game's log, if there is one, and empties the log.
void ThrowLoggedError(GameRun& game);
