#include "engine/scene/World.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/events/ShownButtons.h"
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/player/TutorialPlayer.h"
#include "scenes/ui/Theme.h"
#include "tutorial/ShownScreens.h"
#include "tutorial/Tutorial.h"
#include "tutorial/mask/TutorialMask.h"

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

/// A panel that covers a text of the screen in front, the one that the step is about, is a fault.
void CheckPanelsHideNoText(int step)
{
    const GameObject* front = ShownScreens::FindInFront(UiLayer::Windows, UiLayer::Tutorial);
    if (!front)
        return;
    const std::vector<ShownScreens::Line> lines = ShownScreens::ListLines();
    for (const char* part : {"Tutorial/Hint", "Mentor/Card", "Portrait"}) {
        const std::optional<Rect> panel = ShownUi::FindGraphic(part);
        for (const ShownScreens::Line& line : lines) {
            const Rect shared = panel && line.screen == front ? panel->Intersect(line.rect) : Rect();
            if (shared.width > 1 && shared.height > 1)
                Log::Error(fmt::format("{} covers \"{}\" in step {}.", part, line.text->GetText(), step));
        }
    }
}

/// A pointer that covers a text of the screen whose button it points at, at any moment of its bob, is a fault.
void CheckPointerHidesNoText(GameRun& game, int step)
{
    const RectTransform* target = TutorialMask::Self ? TutorialMask::Self->GetFollowed() : nullptr;
    std::optional<Rect> swept;
    for (double seconds = 0; seconds < 1.5 && target; seconds += HeadlessRun::FrameSeconds) {
        if (const std::optional<Rect> square = ShownUi::FindGraphic("Tutorial/Hole/Pointer/Arrow")) {
            // The arrow's picture leaves an eighth of its square clear on every side.
            const Rect arrow = Edges::All(std::min(square->width, square->height) / 8).Shrink(*square);
            swept = swept ? Rect::FromCorners(glm::min(swept->Min(), arrow.Min()), glm::max(swept->Max(), arrow.Max()))
                          : arrow;
        }
        game.Step();
    }
    if (!swept)
        return;
    const GameObject& screen = ShownScreens::ScreenOf(target->GetObject());
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        auto* text = dynamic_cast<TextGraphic*>(graphic.Get());
        // The tip dips into the hole, onto the button's own words.
        if (!text || text->GetText().empty() || &ShownScreens::ScreenOf(text->GetObject()) != &screen ||
            text->GetObject().IsInside(target->GetObject()))
            continue;
        for (const Rect& line : text->GetScreenLineRects()) {
            if (const Rect shared = swept->Intersect(line); shared.width > 1 && shared.height > 1)
                Log::Error(fmt::format("The pointer of step {} covers \"{}\".", step, text->GetText()));
        }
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
        CheckPanelsHideNoText(step);
        CheckPointerHidesNoText(game, step);
        gallery.Shoot(fmt::format("tutorial-{:02}", std::min(step, Tutorial::StepCount - 1)));
        if (!tutorial.InProgress())
            return;
        for (int turns = 0; tutorial.GetStep() == step; player.TakeTurn()) {
            if (++turns > MaxTurnsPerStep)
                throw std::runtime_error(fmt::format("The tutorial is stuck at step {}.", step));
        }
    }
}
