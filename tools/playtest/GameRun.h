#pragma once

#include "engine/HeadlessRun.h"
#include "playtest/ShownUi.h"

/// The real game with no window, played through its interface.
///
/// Objects are named by patterns: the names in "CompanyWindow/Buy" must occur in the object's path in that order,
/// and the last must be the object's own.
class GameRun : public HeadlessRun {
public:
    using HeadlessRun::HeadlessRun;

    /// Launches the game at its loader. One that still runs dies as in a crash.
    void Start();
    /// Ends the game if it runs, and forgets all that was saved but the chosen language.
    void Reset();
    /// The language that the player has chosen in the settings, as a localization id; none when empty.
    void ChooseLanguage(std::string localizationId);

    /// The topmost shown button that matches.
    std::optional<ShownUi::Button> FindButton(std::string_view pattern) const;
    /// Whether a tap on such a button would click it.
    bool CanTap(std::string_view pattern) const;
    /// Waits a moment for the button to be within reach and at rest, and taps it. Throws when it never is.
    void TapButton(std::string_view pattern);

    /// The topmost shown text that matches, without directional controls.
    std::optional<std::string> FindText(std::string_view pattern) const;

private:
    std::string chosenLanguage;
};

bool MatchesPath(std::string_view pattern, std::string_view path);
