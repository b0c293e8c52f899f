#pragma once

#include <iosfwd>

class GameRun;

/// Answers each line of input with one line of JSON, until "quit" or the end of the input closes the game.
void RunCommands(GameRun& game, std::istream& input, std::ostream& output);
