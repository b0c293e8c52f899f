/*
 * Feeds the game random input to bring out errors. Begin starts it from one of several kinds of
 * save, and Play then alternates between one random action and a check until its time is used up.
 * Actions leave notes in a short history, which Fail puts into the exception along with the
 * buttons within reach. At intervals and at the end, FindWayOut repairs the services and demands
 * that the game can still be led back to the city or onwards in the tutorial.
 */
#include "playtest/player/RandomPlayer.h"

#include "base/time/Clock.h"
#include "engine/input/Screen.h"
#include "localization/LocalizationService.h"
#include "localization/languages/LocaleMenuCatalog.h"
#include "playtest/MadeUpSave.h"
#include "playtest/player/TutorialPlayer.h"
#include "simulation/Logic.h"
#include "simulation/loading/LevelLoader.h"
#include "simulation/ports/TutorialGates.h"

#include <fmt/format.h>

namespace {

using Type = DeviceEvent::Type;

constexpr std::size_t RememberedDeeds = 25;
constexpr int ActionsBetweenWaysOut = 400;
/// Longer than any service is waited for.
constexpr int WayOutSeconds = 240;
constexpr double TutorialPatienceSeconds = 20 * 60;
constexpr double Day = 24 * 3600;

constexpr PixelSize Sizes[] = {{540, 1170}, {540, 960}, {768, 1024}, {432, 1008}, {270, 390}, {1080, 2340}};
constexpr std::string_view WaysOut[] = {"Close", "Decline", "Later", "Claim", "Case1", "Reply"};

} // namespace

void RandomPlayer::Begin(Save kind)
{
    const int level = Pick(LevelLoader::scenesOrder.size());
    // The full save is the starting value, which FullyBuilt keeps. The other kinds replace it
    // whole, so fields they do not name fall back to the defaults of MadeUpSave.
    MadeUpSave save = MadeUpSave::FullyBuilt(level);
    switch (kind) {
    case Save::None: game.Reset(); return game.Start();
    case Save::Poor: save = {.level = level, .money = 300}; break;
    case Save::HalfPlayed:
        save = {.level = level,
            .money = 50e3f,
            .gold = 40,
            .areas = 2,
            .stage = Pick(3),
            .votingShares = MadeUpSave::All,
            .dividendShares = 4,
            .automation = Pick(3)};
        break;
    case Save::Rich:
        save = {.level = level, .money = 1e12f, .gold = 100'000, .platina = 100'000, .areas = 1 + Pick(4)};
        break;
    case Save::FullyBuilt: break;
    }
    // Set after the switch, because the cases overwrite the whole save.
    save.randomEvents = save.offers = save.consentForm = true;
    StartFrom(game, save);
}

void RandomPlayer::Play(double seconds)
{
    // Time spent away is taken off, or a single long absence would use up the whole run. After 100
    // seconds of play and 5000 away, this still gives 100.
    const auto onScreen = [this] { return game.platform.GetTime().real - secondsAway; };
    for (const double end = onScreen() + seconds; onScreen() < end;) {
        Act();
        Check();
        // The count goes on across calls of Play, so the interval does not start anew with each.
        if (++actions % ActionsBetweenWaysOut == 0)
            FindWayOut();
    }
    FindWayOut();
}

void RandomPlayer::Act()
{
    using Self = RandomPlayer;
    // The chances add up to exactly 1000. With a smaller sum, some rolls would find no action;
    // with a larger one, the last actions would come up too rarely or not at all.
    constexpr std::pair<int, void (Self::*)()> PerThousand[] = {{510, &Self::TapSomeButton}, {60, &Self::TapTwoButtons},
        {80, &Self::TapAnywhere}, {80, &Self::Drag}, {60, &Self::SendStrayEvent}, {40, &Self::PressKey},
        {95, &Self::Idle}, {20, &Self::Obey}, {12, &Self::Leave}, {6, &Self::ShiftClock}, {6, &Self::ChangeLanguage},
        {8, &Self::Resize}, {18, &Self::SpoilService}, {2, &Self::Restart}, {3, &Self::Draw}};
    int roll = Pick(1000);
    for (const auto& [chance, action] : PerThousand) {
        // Each chance is taken off the roll until it drops below zero: a roll of 600 becomes 90,
        // then 30, then -50, which picks TapAnywhere.
        if ((roll -= chance) < 0)
            return (this->*action)();
    }
}

void RandomPlayer::TapSomeButton()
{
    if (const std::optional<Vec2> spot = AimAtButton())
        game.Tap(*spot);
    // Half of the taps come while the last one's animation still runs.
    game.Step(Pick(2) ? 0 : Clock::MaxDeltaTime);
}

/// Before the screen has answered the first.
void RandomPlayer::TapTwoButtons()
{
    const std::optional<Vec2> first = AimAtButton();
    // Half of the time both taps go to the same button. All four events are sent before the one
    // step below, so the game meets them together. With no button in reach, the taps go to the
    // point 0, 0.
    for (const std::optional<Vec2> spot : {first, Pick(2) ? first : AimAtButton()}) {
        for (const Type type : {Type::TouchDown, Type::TouchUp})
            game.platform.GetDisplay().Send({type, spot.value_or(Vec2()).x, spot.value_or(Vec2()).y});
    }
    game.Step();
}

void RandomPlayer::TapAnywhere()
{
    const Vec2 point = PickPoint();
    Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    game.Tap(point);
}

void RandomPlayer::Drag()
{
    Note("drag");
    const Vec2 from = PickPoint();
    game.Drag(from, PickPoint(), 0.1);
}

/// Half a gesture, so that other things happen with a finger down or the focus gone.
void RandomPlayer::SendStrayEvent()
{
    constexpr Type Types[] = {
        Type::TouchDown, Type::TouchMove, Type::TouchUp, Type::Wheel, Type::FocusLost, Type::FocusGained};
    const Type type = Types[Pick(std::size(Types))];
    // Half of the points are random and half lie on a button. With none in reach, the event goes
    // far off the screen.
    const Vec2 point = Pick(2) ? PickPoint() : AimAtButton().value_or(Vec2(-1e4f));
    Note(fmt::format("event {}", fmt::underlying(type)));
    game.platform.GetDisplay().Send({type, point.x, point.y, static_cast<float>(PickBetween(-20, 20))});
    game.Step();
}

void RandomPlayer::PressKey()
{
    const Key key = PickUpTo(Key::Enter);
    Note(fmt::format("key {}", fmt::underlying(key)));
    game.PressKey(key);
}

void RandomPlayer::Idle()
{
    // One wait in twenty may last up to 20 seconds, the others up to 2.
    game.Wait(PickBetween(0, Pick(20) ? 2 : 20), Clock::MaxDeltaTime);
}

/// Chance alone would never reach the tutorial's later steps.
void RandomPlayer::Obey()
{
    TutorialPlayer pupil(game);
    // Asked again before each turn, because a turn may end the tutorial or leave no level loaded.
    // The roll allows 0 to 19 turns.
    for (int turns = Pick(20); turns > 0 && Logic::instance && Logic::instance->IsTutorialActive(); --turns)
        pupil.TakeTurn();
}

void RandomPlayer::Leave()
{
    const double seconds = PickTimeJump();
    Note(fmt::format("away for {:.0f} s", seconds));
    game.Away(seconds);
    // A jump backwards adds nothing here; subtracting it would make the time on the screen seem
    // longer than it was.
    secondsAway += std::max(seconds, 0.0);
}

void RandomPlayer::ShiftClock()
{
    const double seconds = PickTimeJump();
    Note(fmt::format("clock set by {:.0f} s", seconds));
    // Only the calendar time moves. Play measures by the other clock, so secondsAway needs no
    // correction.
    game.platform.GetTime().unixTime += seconds;
}

void RandomPlayer::ChangeLanguage()
{
    const auto languages = LocaleMenuCatalog::Entries();
    const std::string id(languages[Pick(languages.size())].LocalizationId);
    Note("language " + id);
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->Localization(id);
}

void RandomPlayer::Resize()
{
    HeadlessDisplay& display = game.platform.GetDisplay();
    display.size = Sizes[Pick(std::size(Sizes))];
    Note(fmt::format("size {}x{}", display.size.width, display.size.height));
    game.Step();
}

void RandomPlayer::SpoilService()
{
    ForcedOutcomes& forced = game.platform.outcomes;
    // What is spoilt stays so until MendServices runs, which 3 of the 12 rolls do right here.
    // Videos have two cases and so come up twice as often as the other outcomes.
    const int service = Pick(12);
    Note(fmt::format("service {}", service));
    switch (service) {
    case 0: forced.adsStart = PickUpTo(AdsStartOutcome::Silent); break;
    case 1:
    case 2: forced.video = PickUpTo(VideoOutcome::Expired); break;
    case 3: forced.consent = PickUpTo(ConsentOutcome::NotRequired); break;
    case 4: (Pick(2) ? forced.consentFormError : forced.consentUpdateError) = ConsentError::RequestError; break;
    case 5: forced.store = PickUpTo(StoreOutcome::ConfirmException); break;
    case 6: forced.purchase = PickUpTo(PurchaseOutcome::EmptyCart); break;
    case 7: forced.analytics = PickUpTo(AnalyticsOutcome::SendFailed); break;
    case 8: game.platform.GetHost().online = false; break;
    default: MendServices();
    }
}

void RandomPlayer::Restart()
{
    const bool crashes = Pick(2);
    Note(crashes ? "crash" : "close");
    // A crash goes straight to Start, without whatever the game does when it is closed.
    if (!crashes)
        game.Close();
    game.Start();
}

void RandomPlayer::Draw()
{
    if (draws)
        Application::Current().Draw();
}

void RandomPlayer::MendServices()
{
    for (const char* service : {"ads_start", "consent_update", "store", "analytics"})
        game.platform.outcomes.Set(service, "ok");
    for (const char* sheet : {"ads", "consent", "purchase"})
        game.platform.outcomes.Set(sheet, "ask");
    game.platform.GetHost().online = true;
}

/// Does what a sensible player would: follows the tutorial for a while, or closes screens until the city shows.
void RandomPlayer::FindWayOut()
{
    Note("looking for the way out");
    // Comes before anything is judged, so that a service spoilt on purpose is not taken for a dead
    // end.
    MendServices();
    // A stray event may have taken the focus away without giving it back.
    game.platform.GetDisplay().Send({Type::FocusGained});
    // A restart or a finished level can leave no Logic for a while, and everything below relies on
    // one.
    if (!game.WaitUntil([] { return Logic::instance && Logic::instance->IsReady(); }))
        Fail("The level does not load.");
    if (Logic::instance->IsTutorialActive())
        return FollowTutorial();
    // Each pass taps at most one button and then waits a second, so screens have time to close.
    // After more than 240 passes, the city counts as out of reach.
    for (int second = 0; !game.CanTap("Footer/Mission"); ++second) {
        if (second > WayOutSeconds)
            Fail("No button leads back to the city.");
        for (const ShownUi::Button& button : ShownUi::ListButtons()) {
            const auto matches = [&](std::string_view name) { return MatchesPath(name, button.path); };
            if (button.reachable && button.interactable && std::ranges::any_of(WaysOut, matches)) {
                game.Tap(button.rect.Center());
                // The list describes the screen before the tap, so the next pass makes a new one.
                break;
            }
        }
        game.Wait(1, Clock::MaxDeltaTime);
    }
    Check();
}

void RandomPlayer::FollowTutorial()
{
    const auto getStep = [] { return Prefs().GetInt(TutorialGates::StepKey); };
    const int step = getStep();
    const double end = game.platform.GetTime().real + TutorialPatienceSeconds;
    // Getting past the one step at which it began is enough. The loop also ends when TakeTurn
    // returns false.
    for (TutorialPlayer pupil(game); getStep() == step && pupil.TakeTurn();) {
        if (game.platform.GetTime().real > end)
            Fail(fmt::format("The tutorial does not get past step {}.", step));
    }
    Check();
}

void RandomPlayer::Check()
{
    if (const std::vector<std::string> errors = game.GetErrors(); !errors.empty())
        Fail(errors.front());
    // Emptied each time, so that a later error is reported together with the actions that led up
    // to it.
    game.log.clear();
    if (!Logic::instance || !Logic::instance->walletData)
        return;
    const WalletData& wallet = *Logic::instance->walletData;
    // Written with a negation so that a NaN is caught as well: every comparison with it is false,
    // so `money < 0` would let it pass.
    if (!(wallet.money >= 0) || wallet.gold < 0 || wallet.platina < 0)
        Fail(fmt::format("The wallet holds {}, {} and {}.", wallet.money, wallet.gold, wallet.platina));
}

void RandomPlayer::Fail(const std::string& fault) const
{
    std::string message =
        fmt::format("{}\nAfter action {}:\n  {}\nWithin reach:", fault, actions, fmt::join(lastDeeds, "\n  "));
    for (const ShownUi::Button& button : ShownUi::ListButtons())
        message += button.reachable ? "\n  " + button.path : "";
    throw std::runtime_error(message);
}

void RandomPlayer::Note(std::string deed)
{
    lastDeeds.push_back(std::move(deed));
    if (lastDeeds.size() > RememberedDeeds)
        lastDeeds.pop_front();
}

/// Chooses among names first, so that a long list or a full city does not crowd out the single buttons.
std::optional<Vec2> RandomPlayer::AimAtButton()
{
    std::map<std::string, std::vector<ShownUi::Button>> byName;
    for (ShownUi::Button& button : ShownUi::ListButtons()) {
        // The last part of the path. Without a slash, rfind gives npos, and adding 1 wraps to 0,
        // which keeps the whole path. It is copied out before the button is moved into the map.
        const std::string name = button.path.substr(button.path.rfind('/') + 1);
        if (button.reachable)
            byName[name].push_back(std::move(button));
    }
    if (byName.empty())
        return std::nullopt;
    // With 40 buttons named Open and one named Close, Close is hit half of the time and each Open
    // once in 80.
    const std::vector<ShownUi::Button>& alike = std::next(byName.begin(), Pick(byName.size()))->second;
    const ShownUi::Button& button = alike[Pick(alike.size())];
    Note("tap " + button.path);
    return button.rect.Center();
}

Vec2 RandomPlayer::PickPoint()
{
    return Screen::GetSize() * Vec2{PickBetween(0, 1), PickBetween(0, 1)};
}

/// From a second to years, a third of them backwards.
double RandomPlayer::PickTimeJump()
{
    // A random power spreads the jumps evenly over the orders of magnitude: 0 gives a second, 0.5
    // about two and a half hours, and 1 would give 1000 days.
    const double seconds = std::pow(1000 * Day, PickBetween(0, 1));
    return Pick(3) ? seconds : -seconds;
}
