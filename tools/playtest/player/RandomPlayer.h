#pragma once

#include "playtest/GameRun.h"

#include <deque>
#include <random>

/// Tries to break the game: taps anything, interrupts everything, moves the clock and spoils the services.
/// It throws when the game logs an error, a balance turns negative, or a screen cannot be left.
class RandomPlayer {
public:
    enum class Save { None, Poor, HalfPlayed, Rich, FullyBuilt };
    static constexpr int SaveKinds = 5;

    /// The same seed on the same game does the same things.
    RandomPlayer(GameRun& game, std::uint64_t seed) : game(game), whim(seed) {}

    /// Whether a picture is drawn now and then.
    bool draws = false;

    /// Forgets all that was saved and starts from such a save, in any level.
    void Begin(Save kind);
    /// Plays for that much time on the screen, and ends in the city or the tutorial.
    void Play(double seconds);

    int GetActionCount() const { return actions; }

private:
    void Act();
    void TapSomeButton();
    void TapTwoButtons();
    void TapAnywhere();
    void Drag();
    void SendStrayEvent();
    void PressKey();
    void Idle();
    void Obey();
    void Leave();
    void ShiftClock();
    void ChangeLanguage();
    void Resize();
    void SpoilService();
    void Restart();
    void Draw();

    void MendServices();
    void FindWayOut();
    void FollowTutorial();
    void Check();
    [[noreturn]] void Fail(const std::string& fault) const;
    void Note(std::string deed);

    std::optional<Vec2> AimAtButton();
    Vec2 PickPoint();
    double PickTimeJump();
    /// From 0 to `count` - 1.
    int Pick(std::size_t count) { return static_cast<int>(whim() % count); }
    double PickBetween(double min, double max) { return std::uniform_real_distribution(min, max)(whim); }
    template <class Enum>
    Enum PickUpTo(Enum last)
    {
        return static_cast<Enum>(Pick(static_cast<std::size_t>(last) + 1));
    }

    GameRun& game;
    std::mt19937_64 whim;
    std::deque<std::string> lastDeeds;
    double secondsAway = 0;
    int actions = 0;
};
