#pragma once

#include "playtest/player/Hands.h"

class Area;
struct Move;

/// Knows the way through the screens to everything that the player does in a level.
class Errands {
public:
    explicit Errands(GameRun& game) : hands(game) {}

    /// The game may still refuse it, when the price has risen on the way.
    void Make(const Move& move);
    /// Goes round the city for the gold and for the income that is worth the way.
    void Collect();
    void ClaimTask();
    void CompleteMission();
    /// Watches the city.
    void Idle(double seconds);

private:
    void TapInCompany(int companyID, const std::string& button);
    void TapInStartup(const Area& area, const std::string& button);
    void TapInFactory(const std::string& button);
    void Upgrade(const Move& move);
    void JoinHolding(const Move& move);
    void Confirm(const std::string& screen, const std::string& button);

    Hands hands;
    /// Whose window was opened last.
    int shownCompanyID = -1;
};
