/*
 * Plays the tutorial by what the screen shows. PlayTutorial repeats TakeTurn until the footer's
 * shop button can be tapped or the time limit is passed. Each turn lets the game run a little,
 * lists the buttons afresh, and then answers the mentor, follows the pointer, closes what lies
 * over the game or earns money, in that order. The helpers search that list, which stays as it is
 * for the rest of the turn.
 */
#include "playtest/player/TutorialPlayer.h"

#include "engine/input/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr double SecondsBetweenTaps = 0.25;
constexpr double ReadingSeconds = 3;
/// Hurrying the income takes no looking, and looking is what costs this tool its time.
constexpr int TapsPerGlance = 6;

/// What leads back to the game from whatever lies over it.
constexpr std::string_view WaysOut[] = {"ConsentSheet/Accept", "PurchaseSheet/Decline", "VideoSheet/Claim",
    "VideoSheet/Close", "Popups/Close", "HoldingTreeWindow/Close"};

} // namespace

bool TutorialPlayer::TakeTurn()
{
    game.Step(SecondsBetweenTaps);
    buttons = ShownUi::ListButtons();
    if (FindTappable("Footer/Shop"))
        return false;

    if (FindTappable("Mentor/Reply")) {
        game.Wait(ReadingSeconds, SecondsBetweenTaps);
        TryTap("Mentor/Reply");
    } else if (!FollowPointer() && !std::ranges::any_of(WaysOut, [this](auto way) { return TryTap(way); })) {
        Earn();
    }
    return true;
}

bool TutorialPlayer::FollowPointer()
{
    const std::optional<Rect> hole = ShownUi::FindGraphic("Tutorial/Hole/Frame");
    if (!hole)
        return false;
    const auto isPointedAt = [&](const ShownUi::Button& button) {
        return button.reachable && button.interactable && hole->Contains(button.rect.Center());
    };
    const auto target = std::ranges::find_if(buttons, isPointedAt);
    if (target != buttons.end())
        game.Tap(target->rect.Center());
    return target != buttons.end();
}

/// Buys dividend shares of a company that pays already, and hurries its income along.
void TutorialPlayer::Earn()
{
    if (!Sees("CompanyWindow/Income")) {
        if (!TryTap("CompanyWidget_0/Open") && ShownUi::FindGraphic("Tutorial/Hint"))
            LookAround();
        return;
    }
    // A text that starts with 0 is read as no shares held. A missing text counts as paying, so the
    // player buys here instead of moving on.
    const bool pays = !game.FindText("Dividends/Held").value_or("").starts_with('0');
    // Without shares here, stepping back to another company comes first, and buying here is the
    // choice once that cannot be tapped.
    if ((!pays && TryTap("CompanyWindow/Previous")) || TryTap("CompanyWindow/BuyDividend"))
        return;
    // The button list is not refreshed between taps, so all six aim at the same spot, with 1.5
    // seconds of steps in all.
    for (int taps = 0; taps < TapsPerGlance && TryTap("CompanyWindow/Income"); ++taps)
        game.Step(SecondsBetweenTaps);
}

void TutorialPlayer::LookAround()
{
    std::uniform_real_distribution<float> share(0.2f, 0.8f);
    const Vec2 size = Screen::GetSize();
    game.Drag(size / 2.0f, size * Vec2{share(whim), share(whim)});
}

// Counts covered and disabled buttons too, unlike FindTappable.
bool TutorialPlayer::Sees(std::string_view pattern) const
{
    return std::ranges::any_of(buttons, [&](const auto& button) { return MatchesPath(pattern, button.path); });
}

// The pointer leads into `buttons` and holds only until the next turn lists them again.
const ShownUi::Button* TutorialPlayer::FindTappable(std::string_view pattern) const
{
    const auto found = std::ranges::find_if(buttons, [&](const ShownUi::Button& button) {
        return button.reachable && button.interactable && MatchesPath(pattern, button.path);
    });
    return found == buttons.end() ? nullptr : &*found;
}

bool TutorialPlayer::TryTap(std::string_view pattern)
{
    const ShownUi::Button* button = FindTappable(pattern);
    if (button)
        game.Tap(button->rect.Center());
    return button != nullptr;
}

double PlayTutorial(GameRun& game, double limitMinutes)
{
    const auto minutesPlayed = [&game, start = game.platform.GetTime().real] {
        return (game.platform.GetTime().real - start) / 60;
    };
    for (TutorialPlayer player(game); player.TakeTurn();) {
        if (minutesPlayed() > limitMinutes) {
            throw std::runtime_error(fmt::format("The tutorial is not over after {} minutes. It says: {}", limitMinutes,
                game.FindText("Mentor/Speech").value_or(game.FindText("Hint/Text").value_or("nothing"))));
        }
    }
    return minutesPlayed();
}
