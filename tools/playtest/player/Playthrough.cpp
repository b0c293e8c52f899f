/*
 * Plays the game from its start through the tutorial and a number of levels, then judges or prints
 * the times. Play gives each level a new LevelPlayer and stores its report under the level's
 * number, which FindPacingFaults uses to look up the hours allowed.
 */
#include "playtest/player/Playthrough.h"

#include "playtest/GameRun.h"
#include "playtest/MadeUpSave.h"
#include "playtest/player/TutorialPlayer.h"
#include "simulation/Logic.h"

#include <fmt/format.h>

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

struct Hours {
    double least;
    double most;
};

// One row for each level, by number; a list of reports longer than this has no limits to be held
// against.
constexpr Hours LevelHours[Playthrough::LevelCount]{{1, 2}, {2, 4}, {5, 10}};
constexpr double MostDroughtMinutes = 5;

} // namespace

Playthrough Playthrough::Play(GameRun& game, int levelCount, std::ostream& diary)
{
    game.Start();
    Playthrough played{.tutorialMinutes = PlayTutorial(game)};
    for (int level = 0; level < levelCount; ++level) {
        // A report's place in the list stands for its level, so any other order would judge it by
        // the wrong limits.
        if (Logic::instance->levelNumber != level)
            throw std::runtime_error(
                fmt::format("Level {} is open, not level {}.", Logic::instance->levelNumber, level));
        played.levels.push_back(LevelPlayer(game, diary).Play());
        // The next pass reads Logic::instance, so the new level has to be running by then.
        WaitForGameplay(game);
    }
    // With a level count of 0 there is no first report to add to.
    if (!played.levels.empty())
        played.levels.front().seconds += played.tutorialMinutes * Minute;
    game.Close();
    // Checked after closing, so that errors logged on the way out count too.
    ThrowLoggedError(game);
    return played;
}

std::vector<std::string> Playthrough::FindPacingFaults() const
{
    std::vector<std::string> faults;
    for (std::size_t number = 0; number < levels.size(); ++number) {
        const LevelReport& level = levels[number];
        const auto [least, most] = LevelHours[number];
        // Both limits are allowed values: the first level passes at exactly 2 hours.
        if (const double hours = level.seconds / Hour; hours < least || hours > most)
            faults.push_back(fmt::format("Level {} takes {:.2f} hours, not {} to {}.", number, hours, least, most));
        if (const double minutes = level.longestDrought / Minute; minutes > MostDroughtMinutes)
            faults.push_back(fmt::format("Level {} has nothing to invest in for {:.0f} minutes.", number, minutes));
        if (level.districtsLeftLocked > 0)
            faults.push_back(fmt::format("Level {} has a district that is not worth its price.", number));
    }
    return faults;
}

std::string Playthrough::ToJson() const
{
    std::vector<double> hours;
    hours.reserve(levels.size());
    for (const LevelReport& level : levels)
        hours.push_back(level.seconds / Hour);
    // Doubled braces print as single ones, and the format applies to each joined number, as in
    // {"tutorial_minutes": 4.5, "level_hours": [1.20, 3.40]}.
    return fmt::format(
        R"({{"tutorial_minutes": {:.1f}, "level_hours": [{:.2f}]}})", tutorialMinutes, fmt::join(hours, ", "));
}
