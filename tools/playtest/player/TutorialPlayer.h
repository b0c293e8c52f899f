#pragma once

#include "playtest/GameRun.h"

#include <random>

/// A new player who does what the tutorial says. It knows only what is on the screen, and only taps and drags.
class TutorialPlayer {
public:
    explicit TutorialPlayer(GameRun& game) : game(game) {}

    /// Looks at the screen, does one thing at a human pace, and says whether the tutorial goes on.
    bool TakeTurn();

private:
    bool FollowPointer();
    void Earn();
    void LookAround();

    bool Sees(std::string_view pattern) const;
    const ShownUi::Button* FindTappable(std::string_view pattern) const;
    bool TryTap(std::string_view pattern);

    GameRun& game;
    std::vector<ShownUi::Button> buttons;
    /// Its own, so that the game's chance stays untouched.
    std::minstd_rand whim;
};

/// Plays a started game to the end of its tutorial, and gives the game minutes that took. Throws beyond the limit.
double PlayTutorial(GameRun& game, double limitMinutes = 20);
