#pragma once

#include <functional>

class Company;
class GameRun;
class Preferences;
struct LevelData;

/// A saved game that nobody played, with the tutorial finished and the daily bonus just taken:
///
///     StartFrom(game, {.level = 1, .money = 5000, .areas = 2, .dividendShares = 3});
struct MadeUpSave {
    /// Stands for as many as there can be.
    static constexpr int All = 1'000'000;

    int level = 0;
    float money = 0;
    int gold = 0;
    int platina = 0;
    /// How many areas are unlocked.
    int areas = 1;

    // What every company and startup of those areas has.
    /// Share issues, from 0 to 3.
    int stage = 0;
    int votingShares = 0;
    int dividendShares = 0;
    /// Automation upgrades, from 0 to 2.
    int automation = 0;
    /// Upgrades of each parameter.
    int upgrades = 0;
    int startupItems = 0;

    /// Whether companies get into the news by chance.
    bool randomEvents = false;
    /// Whether the shop's time-limited offers are still to come.
    bool offers = false;
    /// Whether the consent form is still to be answered.
    bool consentForm = false;
    /// Changes the level's record before it is stored. A company's id is its index in it.
    std::function<void(LevelData&)> editLevel = {};
    /// Writes or deletes other keys, after all of the above and before the level loads. DateTime::Now() works here.
    std::function<void(Preferences&)> editPreferences = {};

    /// A level with everything bought that can be, except holdings and the factory's upgrades, and a full wallet.
    static MadeUpSave FullyBuilt(int level);
};

/// Forgets all that was saved, starts the game from this save, and waits as WaitForGameplay() does.
void StartFrom(GameRun& game, const MadeUpSave& save = {});

/// Runs frames until the level is ready and its camera and buildings have come to rest. Throws when it never is.
void WaitForGameplay(GameRun& game);

/// A company of the running level, by its id.
Company& CompanyAt(int id);
