/*
 * Plays one level in turns until its mission can be paid, then pays it and returns the report.
 * Each turn lists the moves, checks for trouble and then does one thing: claims a task, makes the
 * chosen move, collects income or idles. Times are counted from the construction of the player, so
 * it should be built when the level begins.
 */
#include "playtest/player/LevelPlayer.h"

#include "base/time/Clock.h"
#include "playtest/GameRun.h"
#include "playtest/player/Strategy.h"
#include "simulation/Logic.h"
#include "simulation/areas/Area.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace {

constexpr double Hour = 3600;
// Limits the whole time spent in the level, not the time since the last progress.
constexpr double StuckAfter = 24 * Hour;
constexpr double SecondsBetweenRounds = 20;
constexpr double SecondsBetweenLooks = 5;

// Indexed by the value of MoveKind, so the order must follow that enum. A kind without a name
// makes `at` throw.
constexpr std::array MoveNames{"dividend share", "voting share", "issue", "automation", "upgrade", "holding",
    "startup item", "district", "factory speed", "factory prestige"};

bool IsMissionMet(const Logic& logic)
{
    return logic.GetTotalVotingShares() >= logic.GetLevelMissionSharesCount() && logic.HasMoney(logic.missionCost);
}

} // namespace

LevelPlayer::LevelPlayer(GameRun& game, std::ostream& diary)
    : game(game), diary(diary), errands(game), start(Clock::RealTime())
{
}

LevelReport LevelPlayer::Play()
{
    // This reference becomes empty when the level is torn down, which is how the end of the level
    // is recognised below.
    const Ref<Logic> logic = Logic::instance;
    while (!IsMissionMet(*logic))
        TakeTurn();
    // Counted before the mission is completed, because the areas go away with the level.
    report.districtsLeftLocked = static_cast<int>(
        std::ranges::count_if(logic->areas, [](const Ref<Area>& area) { return !area->IsUnlocked(); }));
    Note("mission", logic->levelNumber);
    errands.CompleteMission();
    if (logic)
        throw std::runtime_error("The mission was met, but the level goes on.");
    report.seconds = GetSecondsPlayed();
    return report;
}

void LevelPlayer::TakeTurn()
{
    const std::vector<Move> moves = ListMoves();
    WatchForTrouble(moves);
    const std::optional<Move> move = ChooseMove(moves);
    if (const GameTask& task = Logic::instance->GetGameTask(); task.isActive() && task.isComplete()) {
        Note("task", static_cast<int>(task.type));
        errands.ClaimTask();
    } else if (move && move->IsAffordable()) {
        // When the chosen move is too dear, no cheaper one takes its place: the turn goes to
        // collecting or idling while the money builds up.
        Note(MoveNames.at(static_cast<std::size_t>(move->kind)), move->subject);
        errands.Make(*move);
    } else if (GetSecondsPlayed() - lastRound >= SecondsBetweenRounds) {
        errands.Collect();
        // Read again after the round, so the pause runs from its end and not from its start.
        lastRound = GetSecondsPlayed();
    } else {
        errands.Idle(SecondsBetweenLooks);
    }
}

void LevelPlayer::WatchForTrouble(const std::vector<Move>& moves)
{
    ThrowLoggedError(game);
    const double now = GetSecondsPlayed();
    if (now > StuckAfter)
        throw std::runtime_error(fmt::format("The player is stuck in level {}.", Logic::instance->levelNumber));
    // Measured before lastChance moves on, so the stretch that ends now still counts: with a last
    // chance at 100 and now at 400, the drought is 300. Moves without a gain, such as those of the
    // factory, do not end it.
    report.longestDrought = std::max(report.longestDrought, now - lastChance);
    if (std::ranges::any_of(moves, [](const Move& move) { return move.gain > 0 && move.IsAffordable(); }))
        lastChance = now;
}

void LevelPlayer::Note(std::string_view deed, int subject) const
{
    const Logic& logic = *Logic::instance;
    diary << fmt::format("level {}  {:6.1f} min  {:<16} {:2}  money {:<10.0f} income {:<8.1f} gold {:<4} platina {}\n",
        logic.levelNumber, GetSecondsPlayed() / 60, deed, subject, logic.GetMoney(), GetIncomePerSecond(),
        logic.GetGold(), logic.GetPlatina());
}

double LevelPlayer::GetSecondsPlayed() const
{
    return Clock::RealTime() - start;
}

void ThrowLoggedError(GameRun& game)
{
    if (const std::vector<std::string> errors = game.GetErrors(); !errors.empty())
        throw std::runtime_error("The game logged an error: " + errors.front());
    game.log.clear();
}
