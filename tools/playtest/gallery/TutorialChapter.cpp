#include "engine/scene/World.h"
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/player/TutorialPlayer.h"
#include "tutorial/Tutorial.h"

#include <fmt/core.h>

namespace {

/// By then a step's text is typed, and its button or pointer is there.
constexpr double StagingSeconds = 3.2;
constexpr int MaxTurnsPerStep = 2000;

/// A panel that lies over the button to press is a fault.
void CheckTargetIsFree(int step)
{
    const std::optional<Rect> hole = ShownUi::FindGraphic("Tutorial/Hole/Frame");
    for (const char* part : {"Tutorial/Hint", "Mentor/Card", "Mentor/Portrait"}) {
        const std::optional<Rect> panel = ShownUi::FindGraphic(part);
        if (const Rect shared = hole && panel ? hole->Intersect(*panel) : Rect(); shared.width * shared.height > 0)
            Log::Error(fmt::format("{} covers the target of step {}.", part, step));
    }
}

} // namespace

void ShootTutorial(Gallery& gallery)
{
    GameRun& game = gallery.game;
    game.Start();
    WaitForGameplay(game);
    const Tutorial& tutorial = *World::Current().Find<Tutorial>();
    TutorialPlayer player(game);
    while (true) {
        const int step = tutorial.GetStep();
        game.Wait(StagingSeconds);
        if (game.CanTap("ConsentSheet/Accept")) {
            game.TapButton("ConsentSheet/Accept");
            game.Wait(1);
        }
        CheckTargetIsFree(step);
        gallery.Shoot(fmt::format("tutorial-{:02}", std::min(step, Tutorial::StepCount - 1)));
        if (!tutorial.InProgress())
            return;
        for (int turns = 0; tutorial.GetStep() == step; player.TakeTurn()) {
            if (++turns > MaxTurnsPerStep)
                throw std::runtime_error(fmt::format("The tutorial is stuck at step {}.", step));
        }
    }
}
