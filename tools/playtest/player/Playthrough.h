#pragma once

#include "playtest/player/LevelPlayer.h"

/// The game, played from a fresh save with no video and no purchase.
struct Playthrough {
    static constexpr int LevelCount = 3;

    double tutorialMinutes = 0;
    /// The tutorial counts towards the first.
    std::vector<LevelReport> levels;

    /// Plays the tutorial and that many levels, and closes the game. Throws when the game logs an error or the player
    /// is stuck.
    static Playthrough Play(GameRun& game, int levelCount, std::ostream& diary);

    /// A sentence for each way in which the game was not paced as it is meant to be.
    std::vector<std::string> FindPacingFaults() const;
    std::string ToJson() const;
};
