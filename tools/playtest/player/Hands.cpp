/*
 * Finds buttons by pattern and works them with simulated touches, trying again until a tap lands
 * or the attempts run out, which throws with a list of what is within reach. Tap and TapInCity
 * both build on TryTap, which looks the button up, checks that it is at rest and uncovered, and
 * presses it. Between attempts, Tap answers popups, while TapInCity closes screens and drags the
 * city. Game time passes only in the steps, taps and waits made here, so pointers to buttons may
 * go stale across them.
 */
#include "playtest/player/Hands.h"

#include "base/time/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "playtest/GameRun.h"

#include <algorithm>

namespace {

constexpr double ReactionSeconds = Clock::MaxDeltaTime;
// The limit for each loop by itself: every attempt of TapInCity may run a whole ReturnToCity with
// attempts of its own.
constexpr int Attempts = 60;
/// In pixels a frame.
constexpr float RestingSpeed = 4;
/// As a part of the screen. A longer drag could start on a button at the edge.
constexpr float LongestDrag = 0.45f;

/// The answers to what opens by itself.
const std::string Answers[] = {"ConsentSheet/Accept", "PurchaseOfferPopup/Close", "RateGamePopup/Later",
    "OfflineIncomePopup/Claim", "DailyBonusPopup/Claim", "DailyBonusPopup/Case2"};

/// Where a tap reaches the button: its middle, or else its top, since waiting income lies over a company's building.
std::optional<Vec2> FindSpot(const Button& button)
{
    const Rect rect = button.GetTapRect();
    // On a button 90 high the second spot lies 30 from the middle, which is still inside, as the
    // edge is at 45.
    for (const Vec2 spot : {rect.Center(), rect.Center() + Vec2(0, rect.height / 3)}) {
        // The event system must give the click to this very button, so whatever lies over the spot
        // rules it out.
        if (Canvas::GetPixelRect().Contains(spot) && EventSystem::FindClickReceiver(spot) == &button.GetObject())
            return spot;
    }
    return std::nullopt;
}

/// A drag from there would be short enough to pass for a tap.
bool IsInTheMiddle(const Button& button)
{
    return glm::distance(button.GetTapRect().Center(), Canvas::GetPixelRect().Center()) <
        2 * EventSystem::DragThreshold * Canvas::GetScaleFactor();
}

/// In drawing order within each canvas.
std::vector<Button*> ListActiveButtons()
{
    std::vector<Button*> buttons;
    for (Canvas* canvas : Canvas::GetAll())
        std::ranges::copy(canvas->GetObject().GetAllInChildren<Button>(), std::back_inserter(buttons));
    return buttons;
}

bool Matches(const std::string& pattern, const Button& button)
{
    // The pattern must end with the button's own name. Testing that first spares the path match
    // for every button with another name.
    return pattern.ends_with(button.GetObject().GetName()) && MatchesPath(pattern, button.GetObject().GetPath());
}

[[noreturn]] void GiveUp(const std::string& pattern)
{
    std::string message = "The player cannot reach the button " + pattern + ". Within reach are:";
    for (const ShownUi::Button& button : ShownUi::ListButtons())
        message += button.reachable ? "\n  " + button.path : "";
    throw std::runtime_error(message);
}

} // namespace

void Hands::Tap(const std::string& pattern)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (TryTap(pattern) == Outcome::Landed)
            return;
        // TryTap passes no time when the button is not found. Without this wait, all the attempts
        // could be used up within one frame.
        if (!AnswerInterruption())
            Wait(ReactionSeconds);
    }
    GiveUp(pattern);
}

void Hands::TapInCity(const std::string& pattern)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Outcome outcome = TryTap(pattern);
        if (outcome == Outcome::Landed)
            return;
        // The first try comes before this, so that a button already in view costs no detour.
        ReturnToCity();
        // Looked up again because frames have passed since the tap, and the button may be gone.
        const Button* button = Find(pattern);
        // Dragging helps when a tap missed or when no free spot is left with the city clear. A
        // button that was merely moving is given time instead.
        if (button && !IsInTheMiddle(*button) && (outcome == Outcome::Missed || !FindSpot(*button)))
            DragTowards(button->GetTapRect().Center());
        else
            Wait(ReactionSeconds);
    }
    GiveUp(pattern);
}

void Hands::ReturnToCity()
{
    // The footer is the first thing that any screen covers.
    const std::string footer = "Footer/Mission";
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (Button* button = Find(footer); button && FindSpot(*button))
            return;
        if (!CloseScreen() && !AnswerInterruption())
            Wait(ReactionSeconds);
    }
    GiveUp(footer);
}

void Hands::Wait(double seconds)
{
    game.Wait(seconds, Clock::MaxDeltaTime);
}

Button* Hands::Find(const std::string& pattern)
{
    // The reference points into the map, so a find below is stored at once. The search runs only
    // while the entry is empty; a remembered button that is switched off gives null without a new
    // one. Of several matches the last one listed wins.
    Ref<Button>& button = remembered[pattern];
    if (!button) {
        for (Button* candidate : ListActiveButtons()) {
            if (Matches(pattern, *candidate))
                button = candidate;
        }
    }
    return button && button->IsActiveAndEnabled() ? button.Get() : nullptr;
}

Hands::Outcome Hands::TryTap(const std::string& pattern)
{
    const Ref<Button> button = Find(pattern);
    if (!button)
        return Outcome::NotReady;
    const Vec2 before = button->GetTapRect().Center();
    // Two looks, one frame apart, show whether the button is still moving: a shift of 4 pixels
    // passes, 5 does not. The frame may also remove the button, so it is checked again.
    game.Step();
    const std::optional<Vec2> spot = button && button->IsActiveAndEnabled() ? FindSpot(*button) : std::nullopt;
    if (!spot || glm::distance(before, button->GetTapRect().Center()) > RestingSpeed)
        return Outcome::NotReady;
    return Press(*button, *spot) ? Outcome::Landed : Outcome::Missed;
}

/// False when something came between the finger and the button, such as the offer on a passing car.
bool Hands::Press(Button& button, Vec2 spot)
{
    // A button that is not interactable would never report a click, so a tap on it counts as
    // landed instead of being repeated.
    bool landed = !button.IsInteractable();
    button.onClick.Add(*this, [&landed] { landed = true; });
    // The click may destroy the button. If it survives, the listener has to go before this method
    // returns, because it writes to a local variable.
    const Ref<Button> pressed = button;
    game.Tap(spot);
    if (pressed)
        pressed->onClick.RemoveAll(*this);
    Wait(ReactionSeconds);
    return landed;
}

bool Hands::AnswerInterruption()
{
    // The answers are gathered first, since each TryTap runs frames that may destroy the listed
    // buttons. The first one that lands ends the search.
    std::vector<std::string> offered;
    for (const Button* button : ListActiveButtons())
        std::ranges::copy_if(
            Answers, std::back_inserter(offered), [&](auto& answer) { return Matches(answer, *button); });
    return std::ranges::any_of(
        offered, [this](const std::string& answer) { return TryTap(answer) == Outcome::Landed; });
}

bool Hands::CloseScreen()
{
    for (const Button* button : ListActiveButtons()) {
        // Returns after a single try, whatever its outcome, as the list may be stale once frames
        // have run.
        if (button->GetObject().GetName() == "Close" && FindSpot(*button))
            return TryTap(button->GetObject().GetPath()) == Outcome::Landed;
    }
    return false;
}

void Hands::DragTowards(Vec2 point)
{
    const Rect screen = Canvas::GetPixelRect();
    // The finger moves opposite to the point's offset, in a stroke centred on the screen. On a
    // screen 1000 wide, a point at 1300 asks for a pull of -800, which is cut to -450, so the
    // finger goes from 725 to 275.
    const Vec2 pull = glm::clamp(screen.Center() - point, screen.Size() * -LongestDrag, screen.Size() * LongestDrag);
    const auto send = [&](DeviceEvent::Type type, float along) {
        const Vec2 finger = screen.Center() + pull * along;
        game.platform.GetDisplay().Send({type, finger.x, finger.y});
    };
    send(DeviceEvent::Type::TouchDown, -0.5f);
    game.Step();
    send(DeviceEvent::Type::TouchMove, 0.5f);
    // The finger rests before it lifts, or the city would glide on.
    Wait(2 * ReactionSeconds);
    send(DeviceEvent::Type::TouchUp, 0.5f);
    game.Step();
}
