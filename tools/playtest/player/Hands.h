#pragma once

#include "base/Ref.h"
#include "engine/math/Math.h"

#include <map>
#include <string>

class Button;
class GameRun;

/// The player's only way to change the game: taps and drags, at about a person's speed.
/// Buttons are named by the patterns of GameRun. Whatever pops up in the way is answered, with no video or purchase.
class Hands : public Trackable {
public:
    explicit Hands(GameRun& game) : game(game) {}

    /// Throws when the button stays out of reach.
    void Tap(const std::string& pattern);
    /// Closes every screen, drags the city until the widget's button is in view, and taps it. A widget that lies
    /// partly under another, or that a tap failed to reach, is dragged towards the middle of the screen first.
    void TapInCity(const std::string& pattern);
    void ReturnToCity();
    /// In the longest frames that lose no game time.
    void Wait(double seconds);

    /// Switched on, whether or not it is on the screen.
    bool IsShown(const std::string& pattern) { return Find(pattern) != nullptr; }

private:
    enum class Outcome { Landed, Missed, NotReady };

    Button* Find(const std::string& pattern);
    Outcome TryTap(const std::string& pattern);
    bool Press(Button& button, Vec2 spot);
    bool AnswerInterruption();
    bool CloseScreen();
    void DragTowards(Vec2 point);

    GameRun& game;
    /// Searching the whole scene for every tap would take most of the run's time.
    std::map<std::string, Ref<Button>> remembered;
};
