#include "engine/scene/World.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/ShownButtons.h"
#include "platform/Preferences.h"
#include "playtest/MadeUpSave.h"
#include "playtest/gallery/Chapters.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/player/TutorialPlayer.h"
#include "scenes/ui/Theme.h"
#include "simulation/ports/TutorialGates.h"
#include "tutorial/PanelDock.h"
#include "tutorial/ShownScreens.h"
#include "tutorial/Tutorial.h"
#include "tutorial/mask/TutorialMask.h"

#include <fmt/core.h>

namespace {

/// By then a step's text is typed, and its button or pointer is there.
constexpr double StagingSeconds = 3.2;
constexpr int MaxTurnsPerStep = 2000;
/// Where the player opens the table of companies.
constexpr int TableStep = 47;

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
            // The player can scroll a list's lower rows into view.
            const bool free = line.screen != front || ShownScreens::IsInLowerRow(line.text->GetObject());
            const Rect shared = panel && !free ? panel->Intersect(line.rect) : Rect();
            if (shared.width > 1 && shared.height > 1)
                Log::Error(fmt::format("{} covers \"{}\" in step {}.", part, line.text->GetText(), step));
        }
    }
}

/// The mentor's card, or her picture, over what her words are about is a fault.
void CheckPanelsLeaveTheirSubjectsFree(int step)
{
    const PanelDock* dock = World::Current().Find<Tutorial>()->_panelBottom->Get<PanelDock>();
    for (const char* part : {"Mentor/Card", "Portrait"}) {
        const std::optional<Rect> panel = ShownUi::FindGraphic(part);
        for (const Rect& subject : panel ? dock->ListSubjectRects() : std::vector<Rect>()) {
            if (const Rect shared = panel->Intersect(subject); shared.width > 1 && shared.height > 1)
                Log::Error(fmt::format("{} covers what step {} is about.", part, step));
        }
    }
}

/// The arrow as drawn, without the clear margin of its picture.
std::optional<Rect> FindArrow()
{
    const std::optional<Rect> square = ShownUi::FindGraphic("Tutorial/Hole/Pointer/Arrow");
    // The arrow's picture leaves an eighth of its square clear on every side.
    return square ? std::optional(Edges::All(std::min(square->width, square->height) / 8).Shrink(*square)) : square;
}

float DistanceBetween(const Rect& one, const Rect& other)
{
    return glm::distance(one.Center(), other.Center());
}

/// Where the pointer goes as it bobs: all that it covers, and where it is nearest the hole.
struct Bob {
    Rect swept;
    Rect nearest;
};

/// Watches one whole bob, and ends with the pointer nearest the hole, as the player reads it.
std::optional<Bob> WatchBob(GameRun& game, const Rect& hole)
{
    std::optional<Bob> bob;
    float nearest = 0;
    for (double seconds = 0; seconds < 1.5; seconds += HeadlessRun::FrameSeconds) {
        game.Step();
        const std::optional<Rect> arrow = FindArrow();
        if (!arrow)
            return std::nullopt;
        if (!bob || DistanceBetween(*arrow, hole) < nearest) {
            nearest = DistanceBetween(*arrow, hole);
            bob = {bob ? bob->swept : *arrow, *arrow};
        }
        bob->swept =
            Rect::FromCorners(glm::min(bob->swept.Min(), arrow->Min()), glm::max(bob->swept.Max(), arrow->Max()));
    }
    // Back to where it was nearest: it moves away slowly and comes back quickly.
    for (int frames = 0; frames < 60 && FindArrow() && DistanceBetween(*FindArrow(), hole) > nearest + 1; ++frames)
        game.Step();
    return bob;
}

/// A pointer that covers a text of the screen whose button it points at, at any moment of its bob, is a fault. So is
/// one whose middle rests on another button that could be pressed, as it would seem to point at that; and one that
/// stands elsewhere than where the tutorial says it does.
void CheckPointer(GameRun& game, int step)
{
    const TutorialMask* mask = TutorialMask::Self.Get();
    const RectTransform* target = mask ? mask->GetFollowed() : nullptr;
    const std::optional<Rect> hole = mask ? mask->GetHoleRect() : std::nullopt;
    const std::optional<Bob> bob = target && hole ? WatchBob(game, *hole) : std::nullopt;
    if (!bob)
        return;
    const GameObject& screen = ShownScreens::ScreenOf(target->GetObject());
    const auto onScreen = [&](const Component& part) {
        return &ShownScreens::ScreenOf(part.GetObject()) == &screen &&
            !part.GetObject().IsInside(target->GetObject()) && !target->GetObject().IsInside(part.GetObject());
    };
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        auto* text = dynamic_cast<TextGraphic*>(graphic.Get());
        // The tip dips into the hole, onto the button's own words.
        if (!text || text->GetText().empty() || !onScreen(*text))
            continue;
        for (const Rect& line : text->GetScreenLineRects()) {
            if (const Rect shared = bob->swept.Intersect(line); shared.width > 1 && shared.height > 1)
                Log::Error(fmt::format("The pointer of step {} covers \"{}\".", step, text->GetText()));
        }
    }
    for (const ShownButton& shown : ListShownButtons()) {
        if (shown.button->IsInteractable() && onScreen(*shown.button) &&
            shown.button->GetRectTransform().GetScreenRect().Contains(bob->nearest.Center()))
            Log::Error(fmt::format("The pointer of step {} points at {}.", step, shown.button->GetObject().GetPath()));
    }
    if (const std::optional<Rect> told = mask->GetPointerRect(); !told || DistanceBetween(*told, bob->nearest) > 2)
        Log::Error(fmt::format("The pointer of step {} is drawn elsewhere than the tutorial says.", step));
}

/// Shoots every step from the one that the game starts at until `lastStep`, or the end.
void ShootSteps(Gallery& gallery, std::string_view name, int lastStep = Tutorial::StepCount - 1)
{
    GameRun& game = gallery.game;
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
        CheckPanelsLeaveTheirSubjectsFree(step);
        CheckPointer(game, step);
        gallery.Shoot(fmt::format("{}-{:02}", name, std::min(step, Tutorial::StepCount - 1)));
        if (!tutorial.InProgress() || step >= lastStep)
            return;
        for (int turns = 0; tutorial.GetStep() == step; player.TakeTurn()) {
            if (++turns > MaxTurnsPerStep)
                throw std::runtime_error(fmt::format("The tutorial is stuck at step {}.", step));
        }
    }
}

} // namespace

void ShootTutorial(Gallery& gallery)
{
    gallery.game.Start();
    WaitForGameplay(gallery.game);
    ShootSteps(gallery, "tutorial");
}

void ShootRichTutorial(Gallery& gallery)
{
    // One who bought a bundle in the shop while earning for a goal, opened every district and bought into them all.
    const MadeUpSave rich{.money = 48'000,
        .gold = 20,
        .platina = 10,
        .areas = MadeUpSave::All,
        .votingShares = 3,
        .dividendShares = 10,
        .editPreferences = [](Preferences& prefs) { prefs.SetInt(TutorialGates::StepKey, TableStep); }};
    StartFrom(gallery.game, rich);
    ShootSteps(gallery, "tutorial-rich", TableStep + 2);
}
