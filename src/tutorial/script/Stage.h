#pragma once

#include "screens/GUIManager.h"
#include "simulation/Logic.h"
#include "simulation/companies/Company.h"
#include "tutorial/PanelDock.h"
#include "tutorial/Tutorial.h"

/// What a step unlocks; everything else stays hidden or disabled. Flags.
enum Controls : unsigned {
    MoneyCounter = 1 << 0,
    GoldCounter = 1 << 1,
    PlatinaCounter = 1 << 2,
    AutoButton = 1 << 3,
    IssueButton = 1 << 4,
    HoldingButton = 1 << 5,
    WindowClose = 1 << 6,
    Switcher = 1 << 7,
    Departments = 1 << 8,
    CompaniesButton = 1 << 9,
    Buying = 1 << 10,
    Selling = 1 << 11,

    Counters = MoneyCounter | GoldCounter | PlatinaCounter,
    /// What an owner has learnt to use once the first upgrade is done.
    OwnersTools = Counters | AutoButton | IssueButton | Departments | Buying,
    Browsing = WindowClose | Switcher,
};

/// The text keys of the mentor's button.
namespace Reply {

constexpr const char* LetsGo = "tutorial_step_1";
constexpr const char* Thanks = "tutorial_step_4";
constexpr const char* GotIt = "tutorial_step_7";
constexpr const char* Next = "tutorial_step_10";
constexpr const char* OnIt = "tutorial_step_18";
constexpr const char* LetsPlay = "tutorial_step_52";

} // namespace Reply

/// Something that the mentor says.
struct Line {
    const char* key;
    /// For the text's placeholder.
    std::optional<float> money = {};
    /// Without one, the panel has no button.
    const char* reply = nullptr;
    /// What the line is about; the panel keeps clear of it.
    std::vector<Subject> about = {};
    float delay = 0.5f;
};

/// The button that ends a step.
struct Target {
    /// Read when the wait is over, as the screen may have replaced it by then.
    const Ref<Button>& button;
    float after = 1;
    /// Whether the player may tap other things meanwhile.
    bool free = false;
    /// What must hold after a click for it to count.
    Tutorial::Condition until = {};
};

/// The words that the script is written in. It lives as long as the tutorial, so actions may refer to it.
class Stage {
public:
    using Action = Tutorial::Action;

    explicit Stage(Tutorial& tutorial);

    Tutorial& tutorial;
    GUIManager& gui;
    Logic& logic;
    Company& first;
    Company& second;

    void Unlock(unsigned controls);
    static void Show(const Ref<Button>& button, bool shown);
    void AllowPanning(bool allowed);
    void HideScreens();
    /// Brings the first company into view, with no other widget.
    void ShowFirstCompanyAlone();
    /// Frames the company's building and makes it pulse.
    void Highlight(const Company& company);
    static const Ref<Button>& WidgetButton(const Company& company);

    void Say(const Line& line, Action onReply = {});
    void HideMentor();
    void Hint(const char* key);
    void HideHint();
    /// Shows how many are left to go, and tells whether none is.
    bool CountUpTo(const char* key, int held, int wanted);

    /// Grants money, with a banknote flying to its counter.
    void Gift(float money);
    /// Grants what the wallet lacks of that sum, if anything: a step must never ask for more than the player has.
    void CoverShortfall(float cost);
    /// Gives back the first dividend share if a damaged save has lost it, as nothing can be earned without one.
    void EnsureFirstShare();

    // The ways in which a step ends. Each runs its action and goes on to the next step.
    /// With the reply to a line, after which the mentor leaves.
    void Tell(const Line& line, Action then = {});
    /// The same, but the mentor stays for the next step's line.
    void TellAndStay(const Line& line, Action then = {});
    void AwaitTap(const Target& target, Action then = {});
    /// With a tap on the company's widget, which the mentor asks for.
    void AwaitVisit(const Company& company, Line line, Action then = {});
    /// With the purchase of voting shares up to that number.
    void AwaitVotingShares(const Company& company, const char* hintKey, int wanted);
    /// When the player has earned that much.
    void AwaitEarnings(float goal, Action then = {});

    /// Lets the player play on their own.
    void HandOver();
};
