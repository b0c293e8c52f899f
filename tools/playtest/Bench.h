#pragma once

#include <string>

class GameRun;

/// Measures the fully built last level, and gives the figures as one line of JSON. It replaces the saved game.
/// Throws when the game logs an error.
std::string RunBench(GameRun& game);

/// Plays the same level for that many minutes of game time, and gives the memory in use along the way likewise.
std::string RunSoak(GameRun& game, int minutes);
